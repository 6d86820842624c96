/*
 * Exercises two timed gifts, first through the pure rules that turn a stored tick stamp into a
 * remaining wait and a label, then as components placed on a canvas. The component tests collect
 * by calling the gift directly, move time by stepping the world or advancing the clock, and read
 * the outcome from the player's money and the persisted stamp and count. Those persisted values
 * are the link between runs: a newly placed gift picks up whatever an earlier one, or the test,
 * stored.
 */
#include "frame/gui_persistence_data.h"
#include "frame/owed_coins.h"
#include "progression/gifts/count_down.h"
#include "progression/gifts/gift_rules.h"
#include "progression/gifts/mege_bonus_count_down.h"
#include "progression/wheels/big_bonus_panel.h"
#include "progression_test.h"

namespace progression {
namespace {

using frame::GUIPersistenceData;
// Lets the cases be written in seconds while still reaching single-tick edges such as 7199 * s + s
// - 1.
constexpr std::int64_t s = ticksPerSecond;

TEST(GiftRules, WaitsReadyAndLabels) {
    struct Case {
        std::int64_t elapsed;
        bool ready;
        std::string fifteen;
    };
    // Elapsed ticks since the stamp: an absent stamp (0) is long over; a clock set back 100 s shows
    // more than the full wait.
    for (auto [elapsed, ready, label] : std::vector<Case>{{0, false, "15:00"},
                                                          {s / 2, false, "15:00"},
                                                          {899 * s + s / 2, false, "00:01"},
                                                          {900 * s, true, ""},
                                                          {-100 * s, false, "16:40"}}) {
        // The stamp sits at 1'000'000 s so that a negative elapsed time still gives a positive
        // now. At 899.5 s half a second is left and the label rounds up to 00:01; at -100 s the
        // remainder is 900 + 100 = 1000 s, which reads 16:40.
        const auto wait = fifteenMinuteWait(1'000'000 * s + elapsed, 1'000'000 * s);
        EXPECT_EQ(wait.ready, ready) << elapsed;
        if (!ready) {
            EXPECT_EQ(minutesSeconds(wait.remaining), label) << elapsed;
        }
    }
    EXPECT_TRUE(fifteenMinuteWait(63'900'000'000 * s, 0).ready);
    // One tick short of 7200 s is still a wait and exactly 7200 s is ready, so the limit is
    // inclusive.
    EXPECT_FALSE(twoHourWait(7199 * s + s - 1, 0).ready);
    EXPECT_TRUE(twoHourWait(7200 * s, 0).ready);
    EXPECT_EQ(hoursMinutesSeconds(twoHourWait(1, 0).remaining), "02:00:00");
    // Hours do not wrap at a day.
    EXPECT_EQ(hoursMinutesSeconds(86'400), "24:00:00");
    EXPECT_EQ(clampMegaBonusCount(9), 5);
    EXPECT_EQ(clampMegaBonusCount(-2), 0);
}

class GiftTest : public testing::ProgressionTest {
protected:
    // Returns before the world has stepped, so a caller can still set fields such as bigBonusPanel
    // first.
    template <class T>
    engine::Ref<T> place() {
        engine::World::BuildScope scope(world);
        return canvas->addChild("Gift")->add<T>();
    }
};

TEST_F(GiftTest, FifteenMinuteGiftPaysOnceAPerWaitAndKeepsItsStampAcrossRestarts) {
    auto gift = place<CountDown>();
    steps(2);
    ASSERT_TRUE(gift->didFinishCountdown) << "no stamp: ready at once";
    const auto before = money();
    gift->getCoins();
    gift->getCoins();
    seconds(0.6);
    gift->getCoins();
    EXPECT_EQ(money(), before + 200);
    // Equality holds after 0.6 s of stepping because seconds() runs the world without moving this
    // clock; the wait itself advances through advanceSeconds().
    EXPECT_EQ(GUIPersistenceData::GetLong(CountDown::stampKey, 0), clock->now().ticks());
    seconds(2);
    gift->getCoins();
    seconds(1);
    EXPECT_EQ(money(), before + 200) << "the wait has begun again";

    // A new lobby finds the stamp: still waiting until 900 s after the collection.
    engine::destroy(engine::Ref<engine::Node>(&gift->owner()));
    steps(1);
    clock->advanceSeconds(899);
    auto again = place<CountDown>();
    steps(2);
    EXPECT_FALSE(again->didFinishCountdown);
    clock->advanceSeconds(1);
    // The flag is brought up to date while the world runs, so moving the clock to 900 s is not
    // enough; the gift needs some stepping to notice.
    seconds(1.1);
    EXPECT_TRUE(again->didFinishCountdown);
    again->getCoins();
    seconds(0.6);
    EXPECT_EQ(money(), before + 400);
}

TEST_F(GiftTest, TwoHourGiftPaysFourStepsThenOpensTheWheelOnce) {
    frame::PlayerData::Instance()->Money(1000);
    auto wheel = canvas->addChild("Wheel");
    wheel->setActive(false);
    auto gift = place<MegeBonusCountDown>();
    gift->bigBonusPanel = wheel;
    steps(2);
    const int bonus = frame::PlayerData::Instance()->MegaBonus();
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(gift->nowCanGetSmallBonus) << step;
        gift->getFreeGift();
        // The repeated call must add nothing: after step 2, for example, the money is 1000 + 2 *
        // bonus, not 1000 + 4 * bonus.
        gift->getFreeGift();
        EXPECT_EQ(money(), 1000 + step * bonus) << step;
        EXPECT_EQ(GUIPersistenceData::GetInt(MegeBonusCountDown::countKey, 0), step);
        seconds(1.1);
        EXPECT_FALSE(gift->nowCanGetSmallBonus) << "the wait restarts";
        // Makes the next step due. After the last pass the count is 4 and the gift is ready again,
        // so the call below the loop is the fifth step.
        clock->advanceSeconds(7200);
        seconds(1.1);
    }
    gift->getFreeGift();
    EXPECT_EQ(money(), 1000 + 4 * bonus) << "the fifth step pays through the wheel";
    EXPECT_FALSE(wheel->activeSelf());
    seconds(1.1);
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_TRUE(frame::OwedCoins(BigBonusPanel::round).holdsFeature())
        << "the progress is spent: the wheel is held until it is spun";
    EXPECT_EQ(GUIPersistenceData::GetInt(MegeBonusCountDown::countKey, -1), 0);
    EXPECT_EQ(gift->countToGetBigBonus, 0);
    // The fourth step's stamp is already 7200 s old and would read as ready, so a running wait
    // proves that the fifth step stored a new one.
    EXPECT_FALSE(
        twoHourWait(clock->now().ticks(), GUIPersistenceData::GetLong(MegeBonusCountDown::stampKey, 0))
            .ready);
}

TEST_F(GiftTest, ADamagedCountOpensTheWheelInsteadOfPayingASixthStep) {
    GUIPersistenceData::SetInt(MegeBonusCountDown::countKey, 9);
    auto wheel = canvas->addChild("Wheel");
    wheel->setActive(false);
    auto gift = place<MegeBonusCountDown>();
    gift->bigBonusPanel = wheel;
    const auto before = money();
    steps(2);
    gift->getFreeGift();
    EXPECT_EQ(money(), before);
    // With the stored 9 clamped to 5 the wheel is up as soon as the call returns, whereas the
    // ordinary fifth step above needs some stepping first.
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_TRUE(frame::OwedCoins(BigBonusPanel::round).holdsFeature())
        << "the progress is spent: the wheel is held until it is spun";
    EXPECT_EQ(GUIPersistenceData::GetInt(MegeBonusCountDown::countKey, -1), 0);
}

} // namespace
} // namespace progression
