#pragma once

#include "commerce/ads/admob_controller.h"
#include "commerce/covers/cover_layer.h"
#include "engine/ui/button.h"
#include "frame/game_test.h"
#include "platform/sandbox/desktop_ad_plugin.h"

#include <optional>
#include <string>
#include <vector>

namespace commerce::testing {

// A component that only lends its node and step routines.
class RoutineHost : public engine::Component {};

// A game world with the ad facade on the service root, over the desktop ad library with its UI
// thread inline, so every callback comes at a known step. Records what the facade raises.
class AdTest : public testsupport::GameTest {
protected:
    engine::Ref<AdmobController> facade;
    std::vector<bool> videoCloses;
    int interstitialCloses = 0;
    int videoShows = 0;

    virtual platform::UiThread::Mode uiThreadMode() const { return platform::UiThread::Mode::Inline; }
    // Changes the library's script before the facade starts.
    virtual void scriptBeforeStart(platform::DesktopAdPlugin::Script&) {}

    void SetUp() override {
        GameTest::SetUp();
        outside = platform::makeDesktopServices(platform::ServiceJournal::defaultCapacity, uiThreadMode());
        platform::installOutsideServices(outside.get());
        plugin().script([this](auto& s) { scriptBeforeStart(s); });
        registerCovers(world);
        startFacade();
    }

    void startFacade() {
        facade = root->add<AdmobController>();
        facade->RvAdClosed.add([this](bool rewarded) { videoCloses.push_back(rewarded); });
        facade->ItAdClosed.add([this] { ++interstitialCloses; });
        facade->RvAdShow.add([this] { ++videoShows; });
    }

    platform::DesktopAdPlugin& plugin() { return *outside->adPlugin; }
    platform::Covers& covers() { return outside->covers; }
    bool coverUp() const { return outside->covers.anyOpen(); }
    // Presses a button of the cover as a player would, through the screen.
    void press(const std::string& button) {
        ASSERT_TRUE(coverUp()) << "no cover to press " << button << " on";
        steps(1); // the cover screen is built at the start of a step
        auto node = world.find("SimulatedCover/Backdrop/Panel/" + button);
        ASSERT_TRUE(node) << "the cover shows no " << button;
        node->get<engine::Button>()->press();
    }
    std::size_t journalCount(std::string_view call) const {
        std::size_t n = 0;
        for (auto& line : outside->journal.lines())
            if (line.find(call) != std::string::npos) ++n;
        return n;
    }
};

} // namespace commerce::testing
