// The classic machines' won lines sort above the machine's whole canvas: played from the lobby until
// a spin wins on lines, the line shows over the reels, goes out while the paytable covers them, and
// the cycle shows it again once the paytable is closed. One machine of each display that draws lines
// of its own (particle lines, pipes).
#include "classic/state/slot_state.h"
#include "engine/scene/line_renderer.h"
#include "engine/ui/effect_graphics.h"
#include "progression/levelup/level_up_controller.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

using classic::SlotState;

// Some line of the payline panel is on screen: a shown line renderer with a path, drawn by its graphic.
bool aLineShows(playtest::Driver& driver) {
    auto panel = driver.findOrNone("Canvas/SloViewObject/paylinePanel");
    if (!panel) return false;
    for (const auto& line : panel->getAllInChildren<engine::LineRenderer>(false)) {
        auto graphic = line->node()->get<engine::LineGraphic>();
        if (line->enabled() && line->node()->activeInHierarchy() && line->positions.size() >= 2 && graphic &&
            graphic->enabled())
            return true;
    }
    return false;
}

bool waitFor(playtest::Driver& driver, const std::function<bool()>& done, double seconds) {
    for (int step = 0; step < int(seconds * 60) && !done(); ++step)
        driver.steps(1);
    return done();
}

// Waits for the machine to be back at rest, doing what a player does to go on: confirming a
// level-up, starting won free spins and collecting their end.
bool playOut(playtest::Driver& driver) {
    for (double t = 0; t < 60; t += 0.25) {
        const bool board = driver.findOrNone("L3Animation(Clone)") || driver.findOrNone("L4Animation(Clone)");
        const bool levelUp = bool(driver.world().findComponent<progression::LevelUpController>());
        if (SlotState::getInstance()->State() == SlotState::Normal && !board && !levelUp &&
            !driver.findOrNone("FreeSpinEnd窗口(Clone)"))
            return true;
        if (auto view = driver.world().findComponent<progression::LevelUpController>()) view->hideUI();
        for (const char* control : {"FreeSpinStart/Frame/Start", "FreeSpinEnd窗口(Clone)/Frame/Collect"})
            if (auto node = driver.findOrNone(control); node && node->activeInHierarchy())
                driver.tap(control);
        driver.wait(0.25);
    }
    return false;
}

class ClassicPaylineCover : public ::testing::TestWithParam<const char*> {};

TEST_P(ClassicPaylineCover, TheWonLineGoesOutUnderThePaytableAndComesBack) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 5;
    playtest::Driver driver(options);
    testsupport::launchWithPurse(driver, 40, "900000000");
    testsupport::withoutOffers(driver);
    ASSERT_EQ(testsupport::enterMachine(driver, GetParam()), "slots_new_style\n");

    bool shown = false;
    for (int spin = 0; spin < 40 && !shown; ++spin) {
        driver.tap("BottomBar/Spin");
        driver.wait(0.1);
        ASSERT_TRUE(playOut(driver)) << spin;
        shown = waitFor(
            driver, [&] { return aLineShows(driver); }, 3);
    }
    ASSERT_TRUE(shown) << "no won line showed in 40 spins";

    driver.tap("Canvas/Paytable");
    driver.steps(2);
    EXPECT_FALSE(aLineShows(driver)) << "a line draws over the paytable";
    // The cycle goes on under the paytable without showing a line.
    EXPECT_FALSE(waitFor(
        driver, [&] { return aLineShows(driver); }, 5))
        << "the cycle drew over the paytable";

    driver.tap("PaytablePanel/Frame/Close");
    EXPECT_TRUE(waitFor(
        driver, [&] { return aLineShows(driver); }, 5))
        << "the cycle stopped after the paytable";
    driver.check();
}

INSTANTIATE_TEST_SUITE_P(Displays, ClassicPaylineCover, ::testing::Values("ocean world", "luckyandwinnie"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
