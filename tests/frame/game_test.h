#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/ui_system.h"
#include "frame/application_controller.h"
#include "frame/home_page_view_controller.h"
#include "frame/mono_singletion.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"
#include "platform/temp_folder.h"
#include "support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A world with everything the game's services expect: the baked resources, preferences in a fresh
// folder, a clock that moves only when told, the desktop outside services with their own journal,
// and the service root node.
class GameTest : public EngineTest {
protected:
    platform::testing::TempFolder folder;
    std::unique_ptr<platform::Services> services;
    platform::ManualClock* clock = nullptr;
    std::unique_ptr<platform::OutsideServices> outside = platform::makeDesktopServices();
    engine::Ref<engine::Node> root;

    void SetUp() override {
        EngineTest::SetUp();
        services =
            std::make_unique<platform::Services>(platform::Preferences::openInFolder(folder.path()).value());
        services->dataFolder = folder.path();
        auto manual =
            std::make_unique<platform::ManualClock>(*platform::DateTime::make(2026, 12, 20, 4, 57, 48));
        clock = manual.get();
        services->clock = std::move(manual);
        platform::installServices(services.get());
        platform::installOutsideServices(outside.get());
        world.system<platform::PlatformStep>();
        ASSERT_TRUE(engine::resources(world).mount(SLOTS_RESOURCE_DIR));
        root = world.createRoot(frame::serviceRootName);
        frame::HomePageViewController::loadType = frame::HomePageViewController::LoadGame::Slot;
        // A world shut down by an earlier test has quit the app as far as the services know.
        frame::ApplicationController::AboutToQuit = false;
    }

    void TearDown() override {
        // Services clean up on destruction (the application controller deletes keys), so the world
        // ends while the platform is still installed.
        world.shutdown();
        platform::installOutsideServices(nullptr);
        platform::installServices(nullptr);
        EngineTest::TearDown();
    }

    // A node's centre on the 1280 x 720 screen, in pixels from its lower-left corner.
    static engine::Vec2 screenPoint(const engine::Ref<engine::Node>& node) {
        auto c = node->worldCorners();
        return {(c[0].x + c[2].x) / 2 + 640, (c[0].y + c[2].y) / 2 + 360};
    }
    // A press at `at` for a frame, then the release and `framesAfter` frames.
    void tapAt(engine::Vec2 at, int framesAfter = 1) {
        engine::ui(world).pointerDown(0, at);
        steps(1);
        engine::ui(world).pointerUp(0, at);
        steps(framesAfter);
    }
    void tap(const engine::Ref<engine::Node>& node, int framesAfter = 1) {
        tapAt(screenPoint(node), framesAfter);
    }

    platform::Preferences& prefs() { return services->preferences; }
    std::vector<std::string> journal() const { return outside->journal.lines(); }
    // The lines recorded by one call, for tables of calls and the lines they must write.
    template <class F>
    std::vector<std::string> linesOf(F&& call) {
        outside->journal.clear();
        call();
        return journal();
    }
};

} // namespace testsupport
