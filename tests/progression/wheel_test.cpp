#include "frame/owed_coins.h"
#include "progression/entry/daily_task_handler.h"
#include "progression/lobby/daily_layouts.h"
#include "progression/wheels/big_bonus_panel.h"
#include "progression/wheels/bonus_xml.h"
#include "progression/wheels/prize_wheel.h"
#include "progression_test.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace progression {
namespace {

TEST(WheelTable, ReadsRecordsAtAnyDepthKeepsTheFirstOfAKeyAndDefaultsMissingValues) {
    const auto table =
        readWheelTable(R"(<root><x:RECORD xmlns:x="u" Top="1" Name="500" Min="10" Max="20" Probability="2.5"/>
        <group><RECORD Top="2" Name="900"/><RECORD Top="1" Name="7"/></group><other Top="3"/></root>)");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].name, 500);
    EXPECT_FLOAT_EQ(table[0].probability, 2.5f);
    EXPECT_FLOAT_EQ(table[0].min, 10);
    EXPECT_EQ(table[1].top, 2);
    EXPECT_EQ(table[1].name, 900);
    EXPECT_FLOAT_EQ(table[1].max, 0);
    EXPECT_TRUE(readWheelTable("not xml <").empty());
}

TEST(WheelTable, CountUpEndsOnThePrize) {
    const auto thousand = countUpSteps(1000);
    ASSERT_EQ(thousand.size(), 31u);
    EXPECT_EQ(thousand.front(), 33);
    EXPECT_EQ(thousand[29], 990);
    EXPECT_EQ(thousand.back(), 1000);
    const auto nine = countUpSteps(900);
    ASSERT_EQ(nine.size(), 30u);
    EXPECT_EQ(nine.front(), 30);
    EXPECT_EQ(nine.back(), 900);
}

// The wheel art draws sector k of n clockwise from the top: its middle lies (k + 0.5) / n of a turn
// round from straight up. The sector under the pointer (straight above the hub) is the one whose
// middle the board's transform turns nearest to up.
int sectorUnderPointer(const engine::Node& board, int sectors) {
    const auto toWorld = board.localToWorld();
    int best = -1;
    float bestUp = -2;
    for (int k = 0; k < sectors; ++k) {
        const float a = (float(k) + 0.5f) / float(sectors) * 2 * std::numbers::pi_v<float>;
        const auto dir = toWorld * glm::vec4(std::sin(a), std::cos(a), 0, 0);
        const float up = dir.y / std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (up > bestUp) bestUp = up, best = k;
    }
    return best;
}

class WheelTest : public testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        DailyTaskHandler::resetProcess();
    }

    // Commits and opens the store again, as the next launch does after a kill.
    void relaunch() {
        ASSERT_TRUE(prefs().commit());
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
    }
};

TEST_F(WheelTest, TheBuiltInTableHasKeysInOrderPositiveWeightsAndOneSectorEach) {
    const auto table = BonusXML::getInstance()->LoadXML(BonusXML::turntable);
    ASSERT_EQ(table.size(), 8u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].top, int(i) + 1);
        EXPECT_GT(table[i].probability, 0);
        EXPECT_LE(table[i].min, table[i].max);
        // Every stop angle of the record lands its own sector under the pointer.
        for (float angle : {table[i].min, table[i].max}) {
            engine::World::BuildScope scope(world);
            auto board = canvas->addChild("Board");
            board->setLocalEulerAngles({0, 0, -wheelTurns - angle});
            EXPECT_EQ(sectorUnderPointer(*board, 8), int(i)) << "record " << i + 1 << " at " << angle;
        }
    }
}

TEST_F(WheelTest, TheMegaWheelSpinsOncePerShowAndStopsOnTheSectorItPays) {
    auto wheel = buildMegaWheel(canvas);
    const auto table = BonusXML::getInstance()->LoadXML(BonusXML::turntable);
    for (int round = 0; round < 6; ++round) {
        wheel->owner().setActive(true);
        steps(2);
        const auto before = money();
        wheel->comfirmOk();
        wheel->comfirmOk();
        seconds(spinSeconds + 0.1);
        wheel->comfirmOk();
        const auto paid = money() - before;
        const int sector = sectorUnderPointer(*wheel->zhuanpan, 8);
        EXPECT_EQ(paid, table[std::size_t(sector)].name) << "round " << round;
        EXPECT_EQ(paid, wheel->selectData.name);
        seconds(2);
        EXPECT_FALSE(wheel->owner().activeSelf()) << "the end animation hides the panel";
        EXPECT_EQ(money() - before, paid);
    }
}

TEST_F(WheelTest, TheDailyWheelShowsOnANewDayAndPaysOnceInTheProcess) {
    {
        auto quiet = buildDailyWheel(canvas);
        steps(2);
        EXPECT_FALSE(quiet->owner().activeSelf()) << "not a new day";
        engine::destroy(engine::Ref<engine::Node>(&quiet->owner()));
    }
    // As the lobby's day test does on a new day.
    DailyTaskHandler::isNewDay = true;
    DailyBonusController::offerTheDaysWheel();
    auto wheel = buildDailyWheel(canvas);
    steps(2);
    ASSERT_TRUE(wheel->owner().activeSelf());
    const auto before = money();
    wheel->comfirmOk();
    wheel->Close();
    wheel->comfirmOk();
    const auto paid = std::int64_t(wheel->selectData.name);
    seconds(spinSeconds + 2);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(money(), before + paid);
    seconds(2.5);
    EXPECT_FALSE(wheel) << "the wheel goes after its prize";

    // The lobby is built again on every return; the wheel stays away for the rest of the process.
    auto next = buildDailyWheel(canvas);
    steps(2);
    EXPECT_FALSE(next->owner().activeSelf());
    next->showDailyBonusAnimation();
    next->comfirmOk();
    seconds(spinSeconds + 1);
    EXPECT_EQ(money(), before + paid);
}

// Both wheels owe the prize from the draw: a run cut while the wheel turns has it paid by the next
// launch, once.
TEST_F(WheelTest, AWheelCutWhileItTurnsHasItsPrizePaidOnceByTheNextLaunch) {
    DailyBonusController::offerTheDaysWheel();
    for (bool daily : {true, false}) {
        engine::Ref<PrizeWheel> wheel;
        if (daily)
            wheel = buildDailyWheel(canvas);
        else
            wheel = buildMegaWheel(canvas);
        wheel->owner().setActive(true);
        steps(2);
        const auto before = money();
        wheel->comfirmOk();
        seconds(1);
        const auto prize = std::int64_t(wheel->selectData.name);
        ASSERT_GT(prize, 0);
        engine::destroy(engine::Ref<engine::Node>(&wheel->owner()));
        steps(1);
        relaunch();
        EXPECT_EQ(money(), before) << "nothing paid while it turned";
        EXPECT_EQ(frame::payUnfinishedRounds(world.random()), prize) << (daily ? "daily" : "mega");
        EXPECT_EQ(money(), before + prize);
        relaunch();
        EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0);
    }
    EXPECT_FALSE(DailyBonusController::offered()) << "the day's wheel is spun";
}

// Opening the mega wheel spends the mega-bonus progress: a run cut before its spin has the wheel
// spun at the next launch by the wheel's own table, once; spun in its run, nothing is held.
TEST_F(WheelTest, AMegaWheelOpenedAndCutBeforeItsSpinIsSpunAtTheNextLaunch) {
    frame::registerFeatureSettler(BigBonusPanel::round, BigBonusPanel::settleHeldWheel);
    std::vector<std::int64_t> prizes;
    for (const auto& entry : BonusXML::getInstance()->LoadXML(BonusXML::turntable))
        prizes.push_back(entry.name);
    const auto before = money();
    BigBonusPanel::holdShown();
    relaunch();
    const auto paid = frame::payUnfinishedRounds(world.random());
    EXPECT_NE(std::find(prizes.begin(), prizes.end(), paid), prizes.end()) << paid;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(money(), before + paid);
    relaunch();
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0);

    BigBonusPanel::holdShown();
    auto wheel = buildMegaWheel(canvas);
    wheel->owner().setActive(true);
    steps(2);
    wheel->comfirmOk();
    EXPECT_FALSE(frame::OwedCoins(BigBonusPanel::round).holdsFeature()) << "the spin ends the hold";
}

} // namespace
} // namespace progression
