/*
 * Runs the verbose simulation on a classic machine whose reel strips the tests choose, so the
 * symbols that land are known beforehand, then reads back the tab-separated files it writes. A
 * run's file name ends in a number taken from a static counter, which set-up returns to zero; the
 * tests find their files by counting the runs they have made. The last two tests need no spins:
 * they overwrite the fields of the simulated tasks and of the pick bonus with fixed values and
 * check the money paid.
 */
#include "classic/classic_scene_fixture.h"
#include "devtools/steering/pre_spin_controller.h"
#include "devtools/steering/slot_simulation_controller.h"
#include "devtools/steering/task_simulation.h"
#include "devtools/steering/test_bonus_pirate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace devtools {
namespace {

using namespace classic::testing;

class VerboseSimulationTest : public ClassicMachine {
protected:
    void SetUp() override {
        ClassicMachine::SetUp();
        SlotSimulationController::testCnt = 0;
    }

    // Runs count from 1: with testCnt at 0, the first run writes the file ending in 1.
    std::filesystem::path fileOfRun(int run) const {
        return SlotSimulationController::outputFolder() /
               ("test_" + machine->slotID + std::to_string(run) + ".txt");
    }

    static std::vector<std::vector<std::string>> rowsOf(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            // Two tabs in a row give an empty field, but a tab at the end of the line adds none,
            // so the field counts hold with or without it.
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            rows.push_back(fields);
        }
        return rows;
    }
};

TEST_F(VerboseSimulationTest, AWinlessSpinWritesItsTwentyFiveFieldsAndTheRunWritesItsFileAfresh) {
    // One symbol per strip makes the window the same wherever the reels stop, and neighbouring
    // reels always differ, so no line can win.
    baseStrips({{cheap}, {best}, {cheap}, {best}, {cheap}});
    const std::int64_t money = profile->Money();
    // An older file under the second run's name loses its rows.
    std::filesystem::create_directories(SlotSimulationController::outputFolder());
    std::ofstream(fileOfRun(2)) << "old\nrows\nleft\nover\n";
    // This run uses up number 1, so that the next one meets the prepared file. It also has a
    // different number of spins, so its rows can't be mistaken for the second run's.
    ASSERT_TRUE(SlotSimulationController::VerboseSimulation(1'000'000, 3, *machine));
    const auto left = SlotSimulationController::VerboseSimulation(1'000'000, 2, *machine);
    ASSERT_TRUE(left);
    const auto rows = rowsOf(fileOfRun(2));
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<std::string> nothing(24, "0");
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 25u);
        EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + 24), nothing);
        // The bet per line is the one field that is filled without a win.
        EXPECT_EQ(row[24], std::to_string(classic::BetController::StaticBetPerLine));
    }
    // Two paid spins; a level-up at level 1 would pay 500 before the win.
    const std::int64_t bets =
        2 * classic::BetController::StaticBetPerLine * classic::BetController::StaticPlayedLines;
    // Whether a level-up falls within these two spins is left open, so both amounts are accepted.
    EXPECT_TRUE(*left == 1'000'000 - bets || *left == 1'000'000 - bets + 500) << *left;
    // The run plays with the sum it is given, and the player's own money must stay as it was.
    EXPECT_EQ(profile->Money(), money);
    EXPECT_EQ(classic::SlotState::getInstance()->state, classic::SlotState::Normal);
}

TEST_F(VerboseSimulationTest, LineWinsAndFreeSpinTotalsLandInTheirFieldsAndTheMachineReturnsToNormal) {
    // The strips of the base game, and whether they should give line wins or start free spins.
    struct Case {
        std::vector<std::vector<int>> base;
        bool linesWin;
        bool freeSpins;
    };
    // Three best symbols from the left win on the lines without starting free spins. Three
    // scatters kept apart by cheap symbols start free spins without a line win.
    const std::vector<Case> cases{
        {{{best}, {best}, {best}, {cheap}, {cheap}}, true, false},
        {{{scatter}, {cheap}, {scatter}, {cheap}, {scatter}}, false, true},
    };
    // Counts on through both cases, because the controller's numbering doesn't start again between
    // runs.
    int run = 0;
    for (const auto& c : cases) {
        baseStrips(c.base);
        // Best symbols in the free spins make a started round pay, so field 23 is above zero only
        // where the base strips start one.
        freeStrips({{best}});
        ASSERT_TRUE(SlotSimulationController::VerboseSimulation(1'000'000, 2, *machine));
        const auto rows = rowsOf(fileOfRun(++run));
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 25u);
            // Every line crosses the same symbols, so all pay alike.
            EXPECT_EQ(std::stoll(row[0]) > 0, c.linesWin);
            EXPECT_EQ(row[0], row[19]);
            EXPECT_EQ(std::stoll(row[23]) > 0, c.freeSpins) << row[23];
        }
        // A free round has to be played to its end inside the run; a state left over here would
        // leak into the next case.
        EXPECT_EQ(classic::SlotState::getInstance()->state, classic::SlotState::Normal);
        EXPECT_FALSE(machine->reSpinOn);
    }
}

TEST_F(VerboseSimulationTest, AResultFileThatCannotBeWrittenIsReported) {
    std::ofstream(SlotSimulationController::outputFolder()) << "in the way";
    // The run hands back the money left, and an empty result when its file can't be opened.
    EXPECT_FALSE(SlotSimulationController::VerboseSimulation(1'000'000, 2, *machine));
    testsupport::expectLoggedErrors(1);
}

TEST_F(VerboseSimulationTest, FixedGridsAreScoredOnEveryPaylineAndFreshWindowsAreLogged) {
    // The return value is the number of grids scored, with one row for each grid and one field for
    // each payline.
    ASSERT_EQ(SlotSimulationController::simulateInFile(*machine), 4);
    const auto scored = rowsOf(SlotSimulationController::outputFolder() / "test.txt");
    ASSERT_EQ(scored.size(), 4u);
    for (const auto& row : scored)
        EXPECT_EQ(row.size(), tables().paylines.size());
    // The first grid's top row is five of the best symbol: the top line pays its row at one coin.
    const auto top = std::ranges::find(tables().paylines, std::array<int, 5>{0, 0, 0, 0, 0});
    // The position found is used as an index below, so the test must stop here if the payline
    // isn't in the table.
    ASSERT_NE(top, tables().paylines.end());
    // A payline's place in the table is also its column in the row, and the paytable is indexed by
    // how many symbols match, here five.
    EXPECT_EQ(std::stoll(scored[0][static_cast<std::size_t>(top - tables().paylines.begin())]),
              tables().symbol(best).paytable[5]);

    baseStrips({{cheap}, {best}, {cheap}, {best}, {scatter}});
    ASSERT_TRUE(SlotSimulationController::simulationLogResult(3, *machine));
    // The fixed grids went to test.txt without using up a number, so this log is still run 1.
    const auto windows = rowsOf(fileOfRun(1));
    ASSERT_EQ(windows.size(), 3u);
    // Fifteen fields are three rows of five reels, written row by row. Reel by reel, the line
    // would begin with three cheap symbols instead.
    const std::string c = std::to_string(cheap), b = std::to_string(best), s = std::to_string(scatter);
    for (const auto& row : windows)
        EXPECT_EQ(row, (std::vector<std::string>{c, b, c, b, s, c, b, c, b, s, c, b, c, b, s}));
}

TEST_F(VerboseSimulationTest, ASimulatedTaskPaysItsRewardOnce) {
    TaskSimulation tasks;
    ASSERT_EQ(tasks.selectedTask.size(), 3u);
    // Every task first gets an id that no check here uses and a reward of 0, so the money can only
    // come from the one task set up afterwards.
    for (auto* task : tasks.selectedTask) {
        task->condition = {.id = "other", .nowAmount = 0, .targetAmount = 5};
        task->reward.amount = 0;
    }
    auto& task = *tasks.selectedTask[1];
    task.condition = {.id = "spin", .nowAmount = 0, .targetAmount = 3};
    task.reward.amount = 700;
    std::int64_t money = 0;
    // The third check reaches the target of 3 and pays 700; the other three neither pay again nor
    // move the amount past 3.
    for (int spin = 0; spin < 6; ++spin)
        tasks.checkTask("spin", 1, money);
    EXPECT_EQ(money, 700);
    EXPECT_EQ(task.condition.nowAmount, 3);
    // Condition ids compare exactly.
    tasks.checkTask("Spin", 1, money);
    EXPECT_EQ(money, 700);
}

TEST_F(VerboseSimulationTest, APickBonusOfMultipliersOnlyPaysNothing) {
    TestBonusPirate pick(4, 300);
    EXPECT_FLOAT_EQ(pick.rewardMultipiler, 1.5f);
    pick.stopTargets = 3;
    // A 1 marks a multiplier and a 0 a coin target. Without coins the sum is 0, and so is the win,
    // whatever the product.
    pick.baozangIndex = {1, 1, 1, 1, 1, 1, 1, 1};
    std::int64_t money = 100;
    EXPECT_EQ(pick.TestForMoney(money), 0);
    EXPECT_EQ(money, 100);
    // Coins and multipliers: the product times the sum.
    TestBonusPirate mixed(3, 300);
    // With eight stops every target is picked, so the order of picks can't change the result: one
    // multiplier of 2 times seven coins of 10 is 140, which raises the money from 100 to 240.
    mixed.stopTargets = 8;
    mixed.baozangIndex = {1, 0, 0, 0, 0, 0, 0, 0};
    mixed.baozang = {2, 10, 10, 10, 10, 10, 10, 10};
    EXPECT_EQ(mixed.TestForMoney(money), 140);
    EXPECT_EQ(money, 240);
    EXPECT_EQ(mixed.pickupIndex.size(), 8u);
}

} // namespace
} // namespace devtools
