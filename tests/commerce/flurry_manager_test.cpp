/*
 * Checks what the analytics manager sends by comparing whole journal lines, so a missing, extra or
 * reordered parameter fails as surely as a wrong event name. It covers the plain events, the
 * counters read from the prefs, the delayed attribution events, the toast and the start of the
 * service. Start-up leaves lines of its own, so a test that reads the entire journal clears it
 * first.
 */
#include "commerce/analytics/flurry_init.h"
#include "commerce/analytics/flurry_manager.h"
#include "frame/game_test.h"

namespace commerce {
namespace {

using Lines = std::vector<std::string>;

class FlurryManagerTest : public testsupport::GameTest {
protected:
    // The manager is a singleton that the game fixture must already have brought up; the pointer
    // is not checked.
    FlurryManager& flurry() { return *FlurryManager::Instance(); }
};

TEST_F(FlurryManagerTest, EachEventCarriesOnlyItsOwnParameters) {
    // Sent back to back on one manager, so a parameter left over from one event would show in the
    // next. No counter has been stored yet, and level_up then reports each as 0.
    auto lines = linesOf([&] {
        flurry().RewardVideoShow("double_win");
        flurry().RewardVideoComplete("double_win");
        flurry().RewardVideoClick("chest_after_lanch");
        flurry().ShowDoubleWindow("double_win");
        flurry().ShowDoubleWindowClick("double_win");
        flurry().LevelUpEvent(2);
    });
    EXPECT_EQ(
        lines,
        (Lines{
            R"(named-events event "reward-video-show" where="double_win")",
            R"(named-events event "reward-video-complete" where="double_win")",
            R"(named-events event "reward-video-click" where="chest_after_lanch")",
            R"(named-events event "chest_show" where="double_win")",
            R"(named-events event "chest_click" where="double_win")",
            R"(named-events event "level_up" level="2" total_spin_cnt="0" total_inter_cnt="0" total_reward_cnt="0")"}));
}

// The counters are read when the event is sent. total_inter_cnt is left unset on purpose and
// appears as 0 instead of being dropped.
TEST_F(FlurryManagerTest, LevelUpCarriesTheStoredCounters) {
    prefs().setInt("total_spin_cnt", 41);
    prefs().setInt("total_reward_cnt", 3);
    EXPECT_EQ(
        linesOf([&] { flurry().LevelUpEvent(15); }),
        Lines{
            R"(named-events event "level_up" level="15" total_spin_cnt="41" total_inter_cnt="0" total_reward_cnt="3")"});
}

TEST_F(FlurryManagerTest, AttributionOutcomesGoTwoSecondsOfGameTimeLater) {
    outside->journal.clear();
    flurry().TapjoyOut();
    flurry().NoTapjoyIn();
    // Stops just short of the two seconds. The paused five add nothing, and 1.9 + 0.2 = 2.1
    // running seconds then release both events, in the order of the calls. Each call has its own
    // wait, so the second does not cancel the first.
    seconds(1.9);
    world.setTimeScale(0);
    seconds(5);
    EXPECT_TRUE(journal().empty()) << "the wait stands still while the game is paused";
    world.setTimeScale(1);
    seconds(0.2);
    EXPECT_EQ(journal(), (Lines{R"(named-events event "tapjoy_user_out")",
                                R"(named-events event "no_tapjoy_user_in")"}));
}

TEST_F(FlurryManagerTest, StaticLogsReachTheServiceAndAToastGoesThroughThePhonesToastClass) {
    EXPECT_EQ(linesOf([&] {
                  FlurryManager::FlurryLog("[Game]PlaySlot");
                  // Parameters appear in the order given, after the event name.
                  FlurryManager::FlurryLog("x", {{"a", "1"}, {"b", "2"}});
                  flurry().ShowToastMessage("Copied");
              }),
              (Lines{R"(named-events event "[Game]PlaySlot")", R"(named-events event "x" a="1" b="2")",
                     R"(android Toast.makeText "Copied" 0)", "android Toast.setGravity 17 0 0",
                     "android Toast.show"}));
}

TEST_F(FlurryManagerTest, InitStartsTheServiceWithItsKeyKeptOutOfTheJournal) {
    outside->journal.clear();
    auto node = world.createRoot("Analytics");
    auto init = node->add<FlurryInit>();
    // Set before the first step, because the component starts the service during that step and
    // reads the key then.
    init->FLURRY_API_KEY = "QWERTY7890ASDFGH";
    steps(1);
    // The start line says only that a key was given. Once known, its value is masked wherever it
    // turns up, even as a parameter of an unrelated event.
    FlurryManager::FlurryLog("leak", {{"k", "QWERTY7890ASDFGH"}});
    EXPECT_EQ(journal(),
              (Lines{"named-events configure crashReports=on log=verbose", "named-events start key=given",
                     R"(named-events event "leak" k="<secret>")"}));
}

} // namespace
} // namespace commerce
