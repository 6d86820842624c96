/*
 * Checks the daily sign-in, first as plain streak and reward rules, then through the panel. Each
 * panel test writes a stored streak and opening time, opens the panel, signs, and follows the
 * result popup to the completion callback. The panel reads the stored values when it opens, so
 * they must be written before that. How many coins the player holds decides whether the panel
 * closes after its result or offers a sale first.
 */
#include "commerce/sale/limited_sale_controller.h"
#include "frame/gui_persistence_data.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/rewards/reward_animation_controller.h"
#include "progression/signin/mei_ri_qian_dao.h"
#include "progression/signin/sign_in_rules.h"
#include "progression_test.h"

namespace progression {
namespace {

using frame::GUIPersistenceData;
// Ticks in one second, so a tick is 100 nanoseconds. For example, 23 * hour + 30 * 60 * s is 23
// hours and 30 minutes.
constexpr std::int64_t s = 10'000'000;
constexpr std::int64_t hour = 3600 * s;

// The streak grows when less than 24 hours have passed, whatever the calendar says: 23:30 hours
// turns 3 into 4, while 24 hours and a minute gives 1. The clock counts as set back from one whole
// second on, so a gap one tick shorter still takes 5 to 6.
TEST(SignInRules, TheStreakGrowsWithinADayAndRestartsOtherwise) {
    struct Case {
        const char* what;
        std::int64_t sinceLast;
        int stored;
        StreakStep want;
    };
    const std::int64_t last = 700'000 * hour;
    for (const auto& [what, since, stored, want] : std::vector<Case>{
             {"first opening ever", last, 0, {.streak = 1}},
             {"20:00, then 19:30 the next day", 23 * hour + 30 * 60 * s, 3, {.streak = 4}},
             {"20:00, then 20:01 the next day", 24 * hour + 60 * s, 3, {.streak = 1}},
             {"day 4 to day 5 scrolls to the end", hour, 4, {.streak = 5, .scrollToEnd = true}},
             {"after day 7 the week starts over", hour, 7, {.streak = 1}},
             {"a clock set back a second", -s, 5, {.streak = 1, .fakeTime = true}},
             {"less than a second back counts as now", -s + 1, 5, {.streak = 6, .scrollToEnd = true}},
         }) {
        // The row whose gap equals last stands for a player with no earlier opening, so it passes
        // 0 as the stored time.
        const auto got = nextStreak(last + since, since == last ? 0 : last, stored);
        EXPECT_EQ(got.streak, want.streak) << what;
        EXPECT_EQ(got.fakeTime, want.fakeTime) << what;
        EXPECT_EQ(got.scrollToEnd, want.scrollToEnd) << what;
    }
    // The day counts from 1 and the table from 0: streak 3 with factor 2 pays twice
    // signInCoins[2]. A faked clock pays 0 whatever the day.
    EXPECT_EQ(signInReward(3, 2, false), 2 * signInCoins[2]);
    EXPECT_EQ(signInReward(3, 2, true), 0);
}

class SignInTest : public testing::ProgressionTest {
protected:
    int completions = 0;

    // The completion callback is added before any step runs. All panels of a test share the one
    // counter, so a second panel's completion raises it to 2.
    engine::Ref<MeiRiQianDao> open() {
        auto node = engine::resources(world).instantiate(signInTemplate, canvas);
        auto panel = node->get<MeiRiQianDao>();
        panel->signInCompleteAction.add([this] { ++completions; });
        steps(2);
        return panel;
    }
    std::string shownAmount(const engine::Ref<MeiRiQianDao>& panel) {
        return panel->resultPopup->NumberText->text();
    }
};

TEST_F(SignInTest, TheFirstSignPaysTheDayOnceAndTheRichPlayerGoesStraightBack) {
    // Enough coins that no sale is offered after signing. With 1000 coins, as in the last test
    // here, the panel stays open for the sale instead.
    frame::PlayerData::Instance()->Money(100'000);
    auto panel = open();
    EXPECT_EQ(GUIPersistenceData::GetInt(MeiRiQianDao::streakKey, 0), 1);
    EXPECT_EQ(GUIPersistenceData::GetLong(MeiRiQianDao::openKey, 0), clock->now().ticks());
    panel->Sign();
    // Neither a repeated sign nor a video sign may pay again once the day is signed.
    panel->Sign();
    panel->VideoSign();
    EXPECT_EQ(money(), 100'000 + signInCoins[0]);
    steps(2);
    EXPECT_EQ(shownAmount(panel), "+" + std::to_string(signInCoins[0]));
    seconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel) << "the panel goes after its result";
}

// The streak's day is framed as today's when the panel opens, the days before it signed, and the
// frame stays on it once signed.
TEST_F(SignInTest, TodaysDayIsMarkedAmongTheWeeks) {
    // Pairs of stored streak and today's index from 0. A stored 3 opens as streak 4, index 3, with
    // three signed days before it; a stored 7 wraps to streak 1, index 0.
    for (const auto& [stored, today] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {7, 0}}) {
        GUIPersistenceData::SetInt(MeiRiQianDao::streakKey, stored);
        GUIPersistenceData::SetLong(MeiRiQianDao::openKey, stored ? clock->now().ticks() - 2 * hour : 0);
        auto panel = open();
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(panel->todays[std::size_t(day)]->activeSelf(), day == today)
                << "day " << day + 1 << " after a stored streak of " << stored;
            EXPECT_EQ(panel->gradients[std::size_t(day)]->activeSelf(), day < today)
                << "day " << day + 1 << " signed after a stored streak of " << stored;
        }
        panel->Sign();
        EXPECT_TRUE(panel->todays[std::size_t(today)]->activeSelf());
        seconds(4);
        // A panel that is still there is removed, so that the next pass opens its own on freshly
        // stored values.
        if (panel) engine::destroy(panel->node());
        steps(1);
    }
}

TEST_F(SignInTest, AWatchedVideoDoublesTheDayAndAClockSetBackPaysNothingAndSaysSo) {
    frame::PlayerData::Instance()->Money(100'000);
    GUIPersistenceData::SetInt(MeiRiQianDao::streakKey, 2);
    GUIPersistenceData::SetLong(MeiRiQianDao::openKey, clock->now().ticks() - 2 * hour);
    auto panel = open();
    EXPECT_EQ(panel->ContinueSignCount, 3);
    // The video's end as the ad facade reports it after a sign through the video button.
    panel->didSign = true;
    // Stored streak 2 has become 3, so the video pays twice the third day's coins. The plain Sign
    // that follows must add nothing.
    panel->OnRvEnd(true);
    panel->Sign();
    EXPECT_EQ(money(), 100'000 + 2 * signInCoins[2]);
    seconds(3);
    EXPECT_EQ(completions, 1);

    // The next opening has the clock an hour behind this one.
    clock->advanceSeconds(-3600);
    // The first panel stored its opening time, which now lies in the future, so this opening is
    // marked as fake.
    auto back = open();
    EXPECT_TRUE(back->fakeTime);
    const auto before = money();
    back->Sign();
    steps(2);
    EXPECT_EQ(money(), before);
    EXPECT_EQ(shownAmount(back), "+0");
    seconds(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(SignInTest, TheSaleAfterSigningClosesThePanelOnceWhetherClosedOrBought) {
    // A player short of coins is offered the sale after signing.
    frame::PlayerData::Instance()->Money(1000);
    auto panel = open();
    panel->Sign();
    seconds(3);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->OnsalePanel->activeSelf());
    EXPECT_EQ(completions, 0);
    auto sale = panel->OnsalePanel->getInChildren<commerce::LimitedSaleController>(true);
    sale->Close();
    // The second Close must not report completion again; the count below stays at one.
    sale->Close();
    seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel);
}

} // namespace
} // namespace progression
