/*
 * Tests a countdown that survives restarts and the static reward pacing. The countdown stores its
 * start instant in the preferences and works out the time left from the wall clock, while its
 * ticks follow the scaled time of the scene. The tests therefore move the two clocks together
 * through steps, or apart through skipWallClock and the time scale. The reward tests set levels
 * and read the resulting rate from static state.
 */
#include "toolkit/timers/gui_count_down.h"
#include "toolkit/timers/reward_time_controller.h"

#include "toolkit/timers/services_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;
using toolkit::GUICountDown;
using toolkit::RewardTimeController;

namespace {

constexpr const char* giftKey = "fifteen_minutes_count";

class CountDownTest : public toolkittest::ServicesTest {
protected:
    // The base constructor has already installed the platform services when this member is made.
    Ref<GUICountDown> countDown = world.createRoot("TopBar")->add<GUICountDown>();
    std::vector<std::pair<std::int64_t, std::int64_t>> updates;
    int finished = 0;

    CountDownTest() {
        countDown->UpdateAction = [this](std::int64_t m, std::int64_t s) { updates.emplace_back(m, s); };
        countDown->FinishCountDownAction = [this] { ++finished; };
    }
    void storeStart(double secondsAgo) {
        // Writes the start in the form the countdown reads, a tick count as decimal text, placed
        // the given number of seconds in the past.
        auto ticks =
            clock().now().plusTicks(-std::int64_t(secondsAgo * platform::DateTime::ticksPerSecond)).ticks();
        preferences().setString(giftKey, std::to_string(ticks));
    }
};

} // namespace

TEST_F(CountDownTest, FreshStartStoresTheInstantAndReportsOnceASecond) {
    countDown->GetSetGo(giftKey, 900);
    EXPECT_EQ(preferences().getString(giftKey), std::to_string(start.ticks()));
    seconds(0.9);
    EXPECT_TRUE(updates.empty());
    seconds(0.1);
    ASSERT_EQ(updates.size(), 1u);
    // 900 - 1 = 899 seconds, which is 14 minutes and 59 seconds.
    EXPECT_EQ(updates[0], std::make_pair(std::int64_t{14}, std::int64_t{59}));
    seconds(2);
    EXPECT_EQ(updates.back(), std::make_pair(std::int64_t{14}, std::int64_t{57}));
    EXPECT_EQ(countDown->timeSpan, 897);
}

TEST_F(CountDownTest, ResumesAStoredInstantAndDropsWholeHours) {
    struct Case {
        double ago;
        std::int32_t length;
        std::int64_t minutes, seconds;
    };
    // Remaining at the first tick (one second on): 799 s, and 4,000 s read as 6:40.
    for (const Case& c : {Case{100, 900, 13, 19}, Case{0, 4'001, 6, 40}}) {
        // The cases share this list through the copied callback, so it is emptied before each one.
        updates.clear();
        storeStart(c.ago);
        auto other = world.createRoot("Timer")->add<GUICountDown>();
        other->UpdateAction = countDown->UpdateAction;
        other->GetSetGo(giftKey, c.length);
        seconds(1);
        ASSERT_EQ(updates.size(), 1u) << c.ago;
        EXPECT_EQ(updates[0], std::make_pair(c.minutes, c.seconds)) << c.ago;
        // Without this the first timer would keep ticking and add its own updates to the next
        // case.
        destroy(other->node());
    }
}

TEST_F(CountDownTest, TimeAlreadyUpFinishesAtTheFirstTickAndStops) {
    storeStart(1'000);
    countDown->GetSetGo(giftKey, 900);
    seconds(1);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(finished, 1);
    // Once time is up this holds the seconds since the stored start, 1,000 plus the one just
    // stepped. While the countdown runs it holds the seconds left, such as 897 above.
    EXPECT_EQ(countDown->timeSpan, 1'001);
    seconds(3);
    EXPECT_EQ(finished, 1);
    // The stored instant stays for the caller to clear.
    EXPECT_TRUE(preferences().hasKey(giftKey));
}

TEST_F(CountDownTest, RunsOutWhileTickingAndEveryStartedSeriesEndsTogether) {
    countDown->GetSetGo(giftKey, 3);
    countDown->setTimeToGo(3); // a second series of ticks beside the first
    seconds(2);
    // Two series with two ticks each.
    EXPECT_EQ(updates.size(), 4u);
    seconds(1);
    // Both series reach the end in the same second, so the exact count is left open. What matters
    // is that it does not grow afterwards.
    EXPECT_GE(finished, 1);
    const int atEnd = finished;
    seconds(3);
    EXPECT_EQ(finished, atEnd);
}

TEST_F(CountDownTest, UnreadableStoredInstantRestartsFromNow) {
    // Leading digits are not enough: "12x" is rejected as a whole and not read as 12.
    for (const char* stored : {"soon", "12x", ""}) {
        preferences().setString(giftKey, stored);
        countDown->GetSetGo(giftKey, 60);
        EXPECT_EQ(countDown->lastCountTime, clock().now().ticks()) << stored;
        EXPECT_EQ(preferences().getString(giftKey), std::to_string(clock().now().ticks())) << stored;
        // Stops the series just started, so that the cases do not pile up ticks.
        countDown->cancelInvoke();
    }
}

TEST_F(CountDownTest, WallClockDecidesAcrossAPause) {
    countDown->GetSetGo(giftKey, 900);
    seconds(1);
    world.setTimeScale(0);
    seconds(5); // no ticks while the scene is paused
    EXPECT_EQ(updates.size(), 1u);
    skipWallClock(60);
    world.setTimeScale(1);
    seconds(1);
    // The wall clock moved 1 + 5 + 60 + 1 = 67 seconds, paused or not, and 900 - 67 = 833 seconds
    // is 13:53.
    EXPECT_EQ(updates.back(), std::make_pair(std::int64_t{13}, std::int64_t{53}));
}

namespace {

class RewardTimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller's state is static and would otherwise carry over from one test to the
        // next.
        RewardTimeController::reset();
    }
};

} // namespace

TEST_F(RewardTimeTest, LevelsGiveTheirPaceAndNegativeLevelsChangeNothing) {
    EXPECT_EQ(RewardTimeController::heartbeatRate, 0);
    // These are 24 times 1, 2, 3, 5 and 7. The last factor is also what lastTime holds after level
    // 4.
    const int expected[] = {24, 48, 72, 120, 168};
    for (int level = 0; level < 5; ++level) {
        RewardTimeController::setRewardLevel(level);
        EXPECT_EQ(RewardTimeController::heartbeatRate, expected[level]) << level;
        EXPECT_EQ(RewardTimeController::rewardLevel(), level);
    }
    EXPECT_EQ(RewardTimeController::lastTime, 7);
    // A negative level is ignored as a whole: neither the level nor the rate moves.
    RewardTimeController::setRewardLevel(-1);
    EXPECT_EQ(RewardTimeController::rewardLevel(), 4);
    EXPECT_EQ(RewardTimeController::heartbeatRate, 168);
}

TEST_F(RewardTimeTest, JackpotLevelCountsAboutTwoSecondsOfFrames) {
    RewardTimeController::setRewardLevel(3);
    steps(1);
    RewardTimeController::setRewardLevel(5);
    // Two seconds at 1/60 s a frame are 120 frames. The margin of one allows for rounding in the
    // frame length.
    EXPECT_NEAR(RewardTimeController::heartbeatRate, 120, 1);
    EXPECT_EQ(RewardTimeController::lastTime, 5) << "kept from level 3";
    EXPECT_EQ(RewardTimeController::rewardLevel(), 5);
}

TEST_F(RewardTimeTest, JackpotLevelInAFrameOfNoLengthStillCounts) {
    // Set before the first step, or while a popup holds the time scale at 0.
    RewardTimeController::setRewardLevel(5);
    // No step has run, so there is no frame length to divide by, and the count must still be a
    // usable 120.
    EXPECT_EQ(RewardTimeController::heartbeatRate, 120);
    world.setTimeScale(0);
    // This step gives the frame a scaled length of 0, the second way into the same case.
    steps(1);
    RewardTimeController::setRewardLevel(6);
    EXPECT_EQ(RewardTimeController::heartbeatRate, 120);
}
