/*
 * Drives the steered slot simulation and checks it through its static counters, its report lines
 * and the text file it writes. Each test starts from the machine that the shared fixture loads,
 * with the simulation's own totals reset on top, since static totals would carry over between
 * tests. The quick path is compared with a tally the test keeps beside it. The simulated players
 * are judged by their rows in the output folder and by the live counters being unchanged
 * afterwards.
 */
#include "devtools/steering/slot_simulation_controller.h"
#include "steering_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace devtools {
namespace {

using testing::SteeringTest;

class SlotSimulationControllerTest : public SteeringTest {
protected:
    void SetUp() override {
        SteeringTest::SetUp();
        SlotSimulationController::reset();
    }

    // A file that can't be opened gives no rows, so a missing result shows up as a wrong row
    // count.
    static std::vector<std::string> rowsOf(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);)
            rows.push_back(line);
        return rows;
    }
};

TEST_F(SlotSimulationControllerTest, QuickSpinsAddUpEveryWinAndBetAndKeepAddingOverRuns) {
    const std::int64_t bet = PreSpinController::totalBet();
    std::int64_t won = 0;
    std::int64_t zeros = 0;
    std::int64_t largest = 0;
    for (int spin = 0; spin < 500; ++spin) {
        SlotSimulationController::simulateSlot(bet);
        // Holds the latest spin's win only, so it has to be read before the next spin replaces it.
        const auto win = PreSpinController::PreviousMoneyCanGet;
        won += win;
        // The comparison counts as 1 or 0, so this adds one for each spin without a win.
        zeros += win == 0;
        largest = std::max(largest, win);
    }
    EXPECT_EQ(SlotSimulationController::SimulateWonMoney, won);
    EXPECT_EQ(SlotSimulationController::SimulateLostMoney, 500 * bet);
    EXPECT_EQ(SlotSimulationController::zeroCount, zeros);
    EXPECT_EQ(SlotSimulationController::MaxWin, largest);
    EXPECT_LE(SlotSimulationController::huuugeWinCount, SlotSimulationController::bigWinCount);
    // The run goes on from the 500 spins above instead of starting afresh, so the report has to
    // speak of 600.
    const auto lines = SlotSimulationController::SimulationForTimes(100, bet);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(SlotSimulationController::SimulateTime, 600);
    EXPECT_NE(lines[0].find("TotalBet:" + std::to_string(600 * bet)), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("SimulateTimes:600"), std::string::npos);
    // The steered spins keep their rhythm in the preferences; nothing of the player's changes.
    EXPECT_TRUE(prefs().hasKey("currentFrequence"));
    EXPECT_FALSE(prefs().hasKey("money"));
}

TEST_F(SlotSimulationControllerTest, ANothingBetRunReportsNoRatio) {
    // With no spins the total bet is 0 and the ratio has no divisor.
    const auto lines = SlotSimulationController::SimulationForTimes(0, 300);
    EXPECT_NE(lines[0].find("RTP:n/a"), std::string::npos) << lines[0];
}

TEST_F(SlotSimulationControllerTest, SimulatedPlayersWriteAFreshRowEachAndLeaveTheLiveCountersAsTheyWere) {
    // These values all differ from the ones the fixture sets, so a run that put the counters back
    // to a fresh state instead of restoring them would fail below.
    classic::RTPController::TOTALPLAY = 321;
    classic::RTPController::probabilityIndex = 3;
    classic::RTPController::zeroSpinCount = 2;
    classic::RTPController::MaxZeroLimited = 5;
    classic::RTPController::RecentRTP25Ratio = 0.25f;
    classic::BetController::StaticBetPerLine = 50'000;
    classic::BetController::StaticPlayedLines = 9;
    ASSERT_TRUE(SlotSimulationController::SimulateWithMoneyAndTimes(3000, 4));
    // Three rows after runs of four and three players mean that the second run replaced the file;
    // appending would give seven.
    ASSERT_TRUE(SlotSimulationController::SimulateWithMoneyAndTimes(3000, 3));
    const auto rows = rowsOf(SlotSimulationController::outputFolder() / "test2.txt");
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        std::istringstream fields(row);
        // A field absent from the row leaves its -1 in place and fails the checks below.
        std::int64_t plays = -1, win = -1, bonuses = -1;
        fields >> plays >> win >> bonuses;
        // Ten spins at 300 at least, until the coins run below one spin.
        EXPECT_GE(plays, 10) << row;
        EXPECT_GE(win, 0);
        // What is left must not cover another bet of 300: without a win ten spins leave 0, and
        // with 450 won eleven spins leave 150.
        EXPECT_LT(3000 + win - 300 * plays, 300) << row;
        EXPECT_GE(bonuses, 0);
    }
    EXPECT_EQ(classic::RTPController::TOTALPLAY, 321);
    EXPECT_EQ(classic::RTPController::probabilityIndex, 3);
    EXPECT_EQ(classic::RTPController::zeroSpinCount, 2);
    EXPECT_EQ(classic::RTPController::MaxZeroLimited, 5);
    EXPECT_EQ(classic::RTPController::RecentRTP25Ratio, 0.25f);
    EXPECT_EQ(classic::BetController::StaticBetPerLine, 50'000);
    EXPECT_EQ(classic::BetController::StaticPlayedLines, 9);
}

TEST_F(SlotSimulationControllerTest, AResultFileThatCannotBeWrittenIsReported) {
    // A plain file now sits at the folder's own path, so no result file can be created beneath it.
    std::ofstream(SlotSimulationController::outputFolder()) << "in the way";
    EXPECT_FALSE(SlotSimulationController::SimulateWithMoneyAndTimes(3000, 1));
    testsupport::expectLoggedErrors(1);
}

} // namespace
} // namespace devtools
