#include "commerce/ads/admob_controller.h"
#include "frame/lobby/lobby_scene.h"
#include "platform/services/outside_services.h"
#include "support/playtest_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The real game, whose loading scene puts the ad facade on the service root: a rewarded video's cover
// comes up over the lobby, takes taps through hit testing, and its script words work.
TEST(AdCover, AVideoCoverTakesTapsAndTheScriptWordsReachIt) {
    auto* service = playtest::findWord("service"); // the game's words bring their stand-ins
    auto* journal = playtest::findWord("journal");
    playtest::Driver driver;
    driver.launch();
    auto facade = commerce::AdmobController::Instance();
    ASSERT_TRUE(facade);
    std::vector<bool> closes;
    facade->RvAdClosed.add([&](bool rewarded) { closes.push_back(rewarded); });
    driver.wait(1);

    facade->ShowRewardBasedVideo();
    driver.steps(1);
    if (const char* folder = std::getenv("AD_COVER_SHOT")) driver.shot(folder);
    std::ostringstream out;
    (*service)(driver, {"cover"}, out);
    EXPECT_EQ(out.str(), "cover ad-plugin \"SIMULATED AD\" [Finish] [Close early] [Click]\n");
    driver.tap("Click");
    EXPECT_TRUE(platform::outsideServices().covers.anyOpen()) << "a click leaves the video up";
    driver.tap("Finish");
    driver.steps(2);
    EXPECT_EQ(closes, std::vector<bool>{true});

    out.str("");
    (*journal)(driver, {"has", "ad-plugin AdManager.showReward"}, out);
    EXPECT_EQ(out.str(), "ad-plugin AdManager.showReward\n");
    driver.quit();
}

// Pages that rise around `enter` are closed as a player would close them, and the machine still
// opens: a video page rising as it starts (left early through settle's ways out), and at level 40 the
// lobby's own sale and day's bonus, which come up while it swipes and show their close buttons late.
TEST(AdCover, PagesThatRiseAroundEnterAreClosedAndTheMachineStillOpens) {
    auto* enter = playtest::findWord("enter");
    playtest::Driver driver;
    driver.setInt("level", 40);
    driver.launch();
    driver.settle();
    auto facade = commerce::AdmobController::Instance();
    ASSERT_TRUE(facade);
    std::vector<bool> closes;
    facade->RvAdClosed.add([&](bool rewarded) { closes.push_back(rewarded); });
    // `enter` first waits 1.5 s for the lobby's own popups; the video page rises after that.
    constexpr int risesAfterSteps = 100;
    int steps = 0;
    driver.afterStep = [&] {
        if (++steps == risesAfterSteps) facade->ShowRewardBasedVideo();
    };
    std::ostringstream out;
    (*enter)(driver, {"leprechaun"}, out);
    driver.afterStep = nullptr;
    EXPECT_EQ(closes, std::vector<bool>{false}) << "the video page rose and was left early";
    EXPECT_FALSE(platform::outsideServices().covers.anyOpen());
    EXPECT_NE(out.str(), "");
    EXPECT_NE(driver.sceneName(), frame::homePageScene);
    driver.quit();
}

} // namespace
