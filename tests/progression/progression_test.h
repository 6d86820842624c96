#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "progression/progression_templates.h"
#include "toolkit/widgets/place.h"

namespace progression::testing {

// A screen with the progression templates, a canvas named "Canvas" and the top bar's coin counter
// and ripple parent where the coin flights look for them.
class ProgressionTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;
    engine::Ref<engine::Node> counter;
    engine::Ref<engine::Node> waves;

    void SetUp() override {
        GameTest::SetUp();
        frame::registerPopupTemplates(world);
        registerProgressionTemplates(world);
        engine::World::BuildScope scope(world);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        auto coins = canvas->addChild("TopBar")->addChild("GameTop")->addChild("Coins");
        counter = coins->addChild("Image");
        counter->setSize({50, 50});
        widgets::place(counter, widgets::Align::TopLeft, {40, -20});
        waves = coins->addChild("WaveParent");
    }

    std::int64_t money() { return frame::PlayerData::Instance()->Money(); }
};

} // namespace progression::testing
