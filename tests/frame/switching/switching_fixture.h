#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/switching/loading_page.h"
#include "frame/ui_switch_manager.h"

#include <string>
#include <vector>

namespace frame {

// A lobby-like scene: a canvas with some content and the loading page, over the service root with
// the switcher. The machine and lobby scenes are stand-ins that only say who they are.
class SwitchingTest : public testsupport::GameTest {
protected:
    engine::Ref<UISwitchManager> switcher;
    LoadingPageParts page;

    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"slots_new_style", "Slot33_2", "HomePage", "roulette"})
            world.registerScene(name, [](engine::World& w) {
                auto canvas = w.createRoot("Canvas");
                canvas->add<engine::Canvas>();
            });
        registerMachineCards(world);
        switcher = root->add<UISwitchManager>();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        canvas->addChild("Lobby");
        page = buildLoadingPage(canvas, loadingHandler::loadType::Slot);
        steps(1);
    }

    // The machine cards under the page, counting only those that stay.
    std::vector<engine::Ref<engine::Node>> cards() const {
        std::vector<engine::Ref<engine::Node>> out;
        for (auto& child : page.handler->loadSlotBackground->children())
            if (child->name() == "load(Clone)" && !child->destroying()) out.push_back(child);
        return out;
    }

    engine::Ref<engine::Node> canvas;
};

} // namespace frame
