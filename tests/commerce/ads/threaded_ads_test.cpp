/*
 * Runs the facade against an ad library that lives on a second thread and checks that the game
 * notices no difference. Answers now arrive at no fixed step, so the tests wait for conditions
 * instead of counting steps. Closes must still come one per request and on the main thread, and a
 * query that throws over there must not leave the main thread waiting.
 */
#include "ad_test.h"

#include "engine/ui/button.h"

namespace commerce::testing {
namespace {

// The library on a UI thread of its own, calling back on it: run under ThreadSanitizer too.
class ThreadedAdsTest : public AdTest {
protected:
    platform::UiThread::Mode uiThreadMode() const override { return platform::UiThread::Mode::Threaded; }

    // Steps until the condition holds, letting the UI thread catch up between steps.
    bool stepUntil(const std::function<bool()>& done, int limit = 600) {
        // Checks before stepping, so a condition that already holds costs no step, and once more
        // after the last. Draining lets the library finish its queued work before the next step
        // looks for it.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            steps(1);
            outside->uiThread->drain();
        }
        return done();
    }
};

TEST_F(ThreadedAdsTest, EveryRequestHearsOneCloseOnTheMainThread) {
    ASSERT_TRUE(stepUntil([&] { return plugin().interstitialLoaded() && plugin().rewardedLoaded(); }));
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> raisedOn;
    // Added beside the listeners of the fixture. The list has no lock, as it counts on the closes
    // coming on one thread, which the end of the test checks.
    facade->RvAdClosed.add([&](bool) { raisedOn.push_back(std::this_thread::get_id()); });
    facade->ItAdClosed.add([&] { raisedOn.push_back(std::this_thread::get_id()); });

    std::vector<bool> expected;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(stepUntil([&] { return facade->IsRewardBasedVideoLoaded(); })) << round;
        facade->ShowRewardBasedVideo();
        // Even rounds watch to the end and odd ones leave early, so a reward carried over from the
        // round before would break the expected list.
        bool finish = round % 2 == 0;
        press(finish ? "Finish" : "Close early");
        expected.push_back(finish);
        ASSERT_TRUE(stepUntil([&] { return videoCloses.size() == expected.size(); })) << round;

        ASSERT_TRUE(stepUntil([&] { return facade->IsInterstitialLoaded(); })) << round;
        facade->ShowInterstitial();
        press("Close");
        ASSERT_TRUE(stepUntil([&] { return interstitialCloses == round + 1; })) << round;
    }
    seconds(3);
    EXPECT_EQ(videoCloses, expected);
    EXPECT_EQ(interstitialCloses, 12);
    // All 12 count, although only the six even rounds paid.
    EXPECT_EQ(prefs().getInt("total_reward_cnt"), 12);
    EXPECT_EQ(prefs().getInt("total_inter_cnt"), 12);
    for (auto id : raisedOn)
        EXPECT_EQ(id, main);
}

TEST_F(ThreadedAdsTest, AThrowingQueryStillReleasesTheMainThread) {
    ASSERT_TRUE(stepUntil([&] { return plugin().rewardedLoaded(); }));
    plugin().script([](auto& s) { s.throwing = {"isRewardAdLoaded", "isLoaded"}; });
    // Asks across the threads and needs an answer back; were the throw to swallow it, the test
    // would hang here.
    EXPECT_FALSE(facade->IsRewardBasedVideoLoaded());
    EXPECT_FALSE(facade->IsInterstitialLoaded());
    facade->ShowRewardBasedVideo();
    ASSERT_TRUE(stepUntil([&] { return !videoCloses.empty(); }));
    EXPECT_EQ(videoCloses, std::vector<bool>{false});
}

} // namespace
} // namespace commerce::testing
