/*
 * Drives the ad facade through video and interstitial requests and checks when, how often and with
 * what result the close events come back. The library's script decides how a show goes, press()
 * acts as the player on the simulated cover, and the lists and counters filled by the listeners of
 * AdTest tell what the game heard. Steps matter throughout: a close is raised on a step after the
 * request, no game frame runs while a cover is up, and a watchdog ends a show whose dismissal
 * never arrives. The stored totals count shown ads, whether or not they paid.
 */
#include "ad_test.h"

#include "engine/ui/button.h"

namespace commerce::testing {
namespace {

using Script = platform::DesktopAdPlugin::Script;

class AdmobControllerTest : public AdTest {
protected:
    // The base has to run first, because it installs the services and starts the facade whose
    // loads the extra second lets finish.
    void SetUp() override {
        AdTest::SetUp();
        seconds(1); // the library starts, and both kinds of ad fill
    }
};

// Counts journal lines as well as asking the flags: a doubled start or load would leave the same
// flags set and show only in the counts.
TEST_F(AdmobControllerTest, StartsTheLibraryAndLoadsBothKindsOnce) {
    EXPECT_TRUE(plugin().interstitialLoaded());
    EXPECT_TRUE(plugin().rewardedLoaded());
    EXPECT_EQ(journalCount("AdManager.onCreate"), 1u);
    EXPECT_EQ(journalCount("InterstitialAd.load"), 1u);
    EXPECT_EQ(journalCount("AdManager.loadRewardAd"), 1u);
    EXPECT_EQ(journalCount("AdManager.onOritationChange 2"), 1u);
    EXPECT_TRUE(facade->IsInterstitialLoaded());
    EXPECT_TRUE(facade->IsRewardBasedVideoLoaded());
}

// Every way a rewarded-video request can end, each heard exactly once, on a later frame.
struct VideoCase {
    const char* name;
    // Left empty when the default script will do; the loop tests it before the call, since calling
    // an empty std::function throws.
    std::function<void(Script&)> script;
    const char* press; // the cover's button, or none when no video shows
    bool rewarded;
    // The value total_reward_cnt must hold afterwards. Showing is what counts, not paying: "closed
    // early" has rewarded false and still counts 1.
    int counted;
};

TEST_F(AdmobControllerTest, EveryVideoRequestHearsExactlyOneClose) {
    const VideoCase cases[] = {
        {"watched", {}, "Finish", true, 1},
        {"closed early", {}, "Close early", false, 1},
        {"show refused", [](Script& s) { s.showRefused = true; }, nullptr, false, 0},
        {"show raises", [](Script& s) { s.throwing = {"showReward"}; }, nullptr, false, 0},
        {"query raises", [](Script& s) { s.throwing = {"isRewardAdLoaded"}; }, nullptr, false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one facade and one set of prefs, so counter, close list and script are
        // put back first. Without that, "closed early" would find the 1 left by "watched" and end
        // at 2.
        prefs().setInt("total_reward_cnt", 0);
        videoCloses.clear();
        plugin().script([&](Script& s) {
            s = {};
            if (c.script) c.script(s);
        });
        facade->ShowRewardBasedVideo();
        EXPECT_TRUE(videoCloses.empty()) << "never inside the request";
        if (c.press) {
            EXPECT_TRUE(coverUp());
            EXPECT_TRUE(facade->isPlaying());
            EXPECT_FALSE(facade->IsInterstitialLoaded()) << "no second ad while one plays";
            press(c.press);
        }
        // Holds for both kinds of case: the press has taken the cover down, or none ever came up.
        EXPECT_FALSE(coverUp());
        steps(1);
        EXPECT_EQ(videoCloses, std::vector<bool>{c.rewarded});
        seconds(3);
        EXPECT_EQ(videoCloses, std::vector<bool>{c.rewarded}) << "and never a second one";
        EXPECT_FALSE(facade->isPlaying());
        EXPECT_EQ(prefs().getInt("total_reward_cnt"), c.counted);
        // Back to the default script before the wait, so that the refill does not run under the
        // failure of this case.
        plugin().script([](Script& s) { s = {}; });
        seconds(6); // the library refills for the next case
    }
}

// Loaded goes false after the first video and true again a second later, while the journal still
// holds the single load request from the start. The second video is closed early to prove that the
// reward noted for the first is forgotten: the closes read true, then false.
TEST_F(AdmobControllerTest, AVideoReloadsByItselfAfterItsDismissal) {
    facade->ShowRewardBasedVideo();
    press("Finish");
    EXPECT_FALSE(facade->IsRewardBasedVideoLoaded());
    seconds(1);
    EXPECT_TRUE(facade->IsRewardBasedVideoLoaded());
    EXPECT_EQ(journalCount("AdManager.loadRewardAd"), 1u) << "the game asked only once";
    facade->ShowRewardBasedVideo();
    press("Close early");
    steps(1);
    EXPECT_EQ(videoCloses, (std::vector<bool>{true, false})) << "an earlier reward does not carry over";
}

TEST_F(AdmobControllerTest, AVideoAskedForWhileAnInterstitialPlaysEndsAtOnce) {
    facade->ShowInterstitial();
    // Refused because an ad is already playing, so RvAdShow is not raised. The refusal still owes
    // the game a close, which has to wait for a game frame.
    facade->ShowRewardBasedVideo();
    EXPECT_EQ(videoShows, 0);
    steps(1);
    EXPECT_TRUE(videoCloses.empty()) << "held with the game under the interstitial";
    press("Close");
    // The first game frame after the cover delivers both ends: the unrewarded video close that was
    // held back and the close of the interstitial itself.
    steps(1);
    EXPECT_EQ(videoCloses, std::vector<bool>{false});
    EXPECT_EQ(interstitialCloses, 1);
}

struct InterstitialCase {
    const char* name;
    std::function<void(Script&)> script;
    // Whether the show puts up a cover, and so whether the test has buttons to press.
    bool covered;
    int counted;
};

TEST_F(AdmobControllerTest, EveryInterstitialEndsOnceAndCountsOnlyWhenShown) {
    const InterstitialCase cases[] = {
        {"closed", {}, true, 1},
        {"refused", [](Script& s) { s.showRefused = true; }, false, 0},
        {"show raises", [](Script& s) { s.throwing = {"showInterAd"}; }, false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        interstitialCloses = 0;
        prefs().setInt("total_inter_cnt", 0);
        plugin().script([&](Script& s) {
            s = {};
            if (c.script) c.script(s);
        });
        facade->ShowInterstitial();
        EXPECT_EQ(interstitialCloses, 0);
        EXPECT_EQ(coverUp(), c.covered);
        // A click must leave the ad up: pressing Close afterwards needs a cover that is still
        // there.
        if (c.covered) press("Click"), press("Close");
        steps(1);
        EXPECT_EQ(interstitialCloses, 1);
        seconds(3);
        EXPECT_EQ(interstitialCloses, 1) << "the watchdog's own end raises nothing more";
        EXPECT_EQ(prefs().getInt("total_inter_cnt"), c.counted);
        plugin().script([](Script& s) { s = {}; });
        seconds(1);
    }
}

TEST_F(AdmobControllerTest, TheWatchdogEndsALostDismissalAfterTwoSecondsOfRunningGame) {
    plugin().script([](Script& s) { s.dismissalLost = true; });
    facade->ShowInterstitial();
    steps(600);
    EXPECT_EQ(interstitialCloses, 0) << "no game time passes under the cover";
    press("Close");
    world.setTimeScale(0);
    seconds(5);
    EXPECT_EQ(interstitialCloses, 0) << "nor while the game is paused";
    EXPECT_TRUE(facade->isPlaying());
    world.setTimeScale(1);
    seconds(1.9);
    EXPECT_EQ(interstitialCloses, 0);
    seconds(0.2);
    EXPECT_EQ(interstitialCloses, 1);
    EXPECT_FALSE(facade->isPlaying());
}

// The library watched the video to the end but never said it was dismissed: the facade ends it
// unrewarded once no video can still be on screen, whatever the time scale, and the next one pays.
TEST_F(AdmobControllerTest, AVideoWhoseDismissalIsLostEndsUnpaidAndTheNextOnePaysOnce) {
    plugin().script([](Script& s) { s.dismissalLost = true; });
    facade->ShowRewardBasedVideo();
    steps(600);
    press("Finish");
    world.setTimeScale(0);
    // Unlike the interstitial's, this watchdog runs on although the time scale is 0. Stopping one
    // second short and then adding 1.1 places the end within that last stretch.
    seconds(AdmobController::rewardedWatchdogSeconds - 1);
    EXPECT_TRUE(videoCloses.empty()) << "no time under the page counts";
    EXPECT_FALSE(facade->IsRewardBasedVideoLoaded());
    EXPECT_FALSE(facade->IsInterstitialLoaded());
    seconds(1.1);
    EXPECT_EQ(videoCloses, std::vector<bool>{false}) << "a lost end does not pay";
    EXPECT_FALSE(facade->isPlaying());
    EXPECT_TRUE(facade->IsInterstitialLoaded());
    ASSERT_TRUE(facade->IsRewardBasedVideoLoaded());

    // Its end turns up after all: nothing more is heard of it.
    facade->configclient()->rewardListener->OnDismiss.raise(nullptr, ConfigUtility::EventArgs{});
    steps(2);
    EXPECT_EQ(videoCloses, std::vector<bool>{false});

    world.setTimeScale(1);
    plugin().script([](Script& s) { s.dismissalLost = false; });
    facade->ShowRewardBasedVideo();
    press("Finish");
    seconds(AdmobController::rewardedWatchdogSeconds + 1);
    EXPECT_EQ(videoCloses, (std::vector<bool>{false, true})) << "the next video pays, once";
    // Both videos were shown, so both count, although only the second paid.
    EXPECT_EQ(prefs().getInt("total_reward_cnt"), 2);
}

// Asking for a video while a lost one is still thought to be on screen ends that one too.
TEST_F(AdmobControllerTest, ARequestOverALostVideoEndsItUnpaid) {
    plugin().script([](Script& s) { s.dismissalLost = true; });
    facade->ShowRewardBasedVideo();
    press("Finish");
    // Two steps are far too few for the watchdog, so the facade still takes the first video to be
    // playing when the next request comes.
    steps(2);
    facade->ShowRewardBasedVideo();
    steps(1);
    // Two requests, one close: the second request ends the lost video and shows none of its own,
    // which is why nothing is playing afterwards.
    EXPECT_EQ(videoCloses, std::vector<bool>{false});
    EXPECT_FALSE(facade->isPlaying());
    facade->configclient()->rewardListener->OnDismiss.raise(nullptr, ConfigUtility::EventArgs{});
    seconds(AdmobController::rewardedWatchdogSeconds + 1);
    EXPECT_EQ(videoCloses, std::vector<bool>{false}) << "neither the late end nor the watchdog pays it";
}

// Stands for game code: counts the frames it is given and keeps the last delta, so a test can see
// both a frozen game and a jump in time.
class StepCounter : public engine::Component {
public:
    int updates = 0;
    float lastDelta = 0;

protected:
    void onUpdate() override {
        ++updates;
        lastDelta = time().deltaTime;
    }
};

TEST_F(AdmobControllerTest, NoGameFrameRunsUnderACover) {
    auto counter = world.createRoot("Counter")->add<StepCounter>();
    steps(1);
    facade->ShowRewardBasedVideo();
    // Read after the request, when the cover is already up, so any update from here to the press
    // is one that ran under it.
    int before = counter->updates;
    double scaled = world.time().scaledTime;
    steps(300);
    EXPECT_EQ(counter->updates, before);
    EXPECT_EQ(world.time().scaledTime, scaled);
    ASSERT_TRUE(world.find("SimulatedCover/Backdrop/Panel/Notice")) << "the cover says it is simulated";
    press("Finish");
    steps(1);
    // press() takes one step while the cover is still up, and that one must not count either. Only
    // the step after it reaches the game, with a single step as its delta and not the 300 that
    // went by.
    EXPECT_EQ(counter->updates, before + 1);
    EXPECT_FLOAT_EQ(counter->lastDelta, float(engine::Time::stepSeconds)) << "a normal delta afterwards";
    EXPECT_FALSE(world.find("SimulatedCover/Backdrop"));
}

TEST_F(AdmobControllerTest, ASecondFacadeStaysInertAndItsEndLeavesTheFirstAlone) {
    auto second = world.createRoot("Other")->add<AdmobController>();
    EXPECT_EQ(AdmobController::Instance(), facade);
    EXPECT_EQ(second->configclient(), nullptr);
    // Destruction takes effect with the next step, so the check for a library shutdown comes after
    // one.
    engine::destroy(second->node());
    steps(1);
    EXPECT_EQ(journalCount("AdManager.onDestroy"), 0u);
    facade->ShowRewardBasedVideo();
    press("Finish");
    steps(1);
    EXPECT_EQ(videoCloses, std::vector<bool>{true});
}

// The facade goes while its video is still up. The cover must go with it, or the game would stay
// frozen, and the listeners hear no close from a facade that no longer exists.
TEST_F(AdmobControllerTest, ItsEndShutsTheLibraryDownAndTakesItsCoverAway) {
    facade->ShowRewardBasedVideo();
    engine::destroy(facade);
    steps(1);
    EXPECT_EQ(journalCount("AdManager.onDestroy"), 1u);
    EXPECT_FALSE(coverUp());
    steps(2);
    EXPECT_TRUE(videoCloses.empty());
}

class NoFillTest : public AdTest {
protected:
    // Switched off before the facade starts, so that its very first loads already come back
    // without an ad.
    void scriptBeforeStart(Script& s) override { s.fill = false; }
};

TEST_F(NoFillTest, RequestsWithoutAnAdStillHearOneCloseEach) {
    seconds(1);
    EXPECT_FALSE(facade->IsRewardBasedVideoLoaded());
    facade->ShowRewardBasedVideo();
    // Asked right after the video with no step between: the failed video request must not count as
    // a playing ad, and each kind owes its own close.
    facade->ShowInterstitial();
    EXPECT_FALSE(coverUp());
    EXPECT_EQ(videoShows, 0);
    steps(1);
    EXPECT_EQ(videoCloses, std::vector<bool>{false});
    EXPECT_EQ(interstitialCloses, 1);
    seconds(3);
    EXPECT_EQ(videoCloses.size(), 1u);
    EXPECT_EQ(interstitialCloses, 1);
    EXPECT_EQ(prefs().getInt("total_reward_cnt"), 0);
    EXPECT_EQ(prefs().getInt("total_inter_cnt"), 0);
}

} // namespace
} // namespace commerce::testing
