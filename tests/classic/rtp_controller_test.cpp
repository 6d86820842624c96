/*
 * Checks the play, bet and win counters through restore, counting, save and a second restore. The
 * counters are static and outlive a single test, so each test calls RestoreData before it counts
 * or checks anything.
 */
#include "classic/stats/rtp_controller.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

#include <limits>

namespace classic {
namespace {

class RTPControllerTest : public testsupport::GameTest {};

TEST_F(RTPControllerTest, ARestoreWithNothingStoredStartsFromZero) {
    // Values left over from earlier play, so the zero count below can only come from the restore.
    RTPController::TOTALPLAY = 9;
    RTPController::rtp = 0.5f;
    RTPController::RestoreData();
    EXPECT_EQ(RTPController::TOTALPLAY, 0);
    EXPECT_EQ(RTPController::TotalWin, 0);
    EXPECT_EQ(RTPController::TotalLost, 0);
    // Nothing bet: the last ratio stays.
    EXPECT_FLOAT_EQ(RTPController::RTP(), 0.5f);
    EXPECT_TRUE(RTPController::MaxZeroLimited == 5 || RTPController::MaxZeroLimited == 6);
}

TEST_F(RTPControllerTest, CountersSurviveASaveAndTheRecentRatioStartsAfresh) {
    RTPController::RestoreData();
    RTPController::countPaidSpin(200);
    RTPController::countPaidSpin(200);
    RTPController::addWin(100);
    RTPController::zeroSpinCount = 3;
    RTPController::probabilityIndex = 2;
    RTPController::RecentRTP25Ratio = 0.8f;
    RTPController::SaveData();
    RTPController::RestoreData();
    EXPECT_EQ(RTPController::TOTALPLAY, 2);
    EXPECT_EQ(RTPController::TotalLost, 400);
    EXPECT_EQ(RTPController::TotalWin, 100);
    EXPECT_EQ(RTPController::zeroSpinCount, 3);
    EXPECT_EQ(RTPController::probabilityIndex, 2);
    EXPECT_EQ(RTPController::RecentRTP25Ratio, 0.f);
    // The ratio is coins won over coins bet: 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(RTPController::RTP(), 0.25f);
    EXPECT_EQ(prefs().getInt("TotalLost"), 400);
}

TEST_F(RTPControllerTest, CoinTotalsStopAtTheLargest32BitNumber) {
    RTPController::RestoreData();
    constexpr int top = std::numeric_limits<int>::max();
    const std::int64_t topBet = 100'000'000;
    // 30 bets of 100,000,000 make 3,000,000,000; the 22nd already passes the limit of
    // 2,147,483,647.
    for (int spin = 0; spin < 30; ++spin)
        RTPController::countPaidSpin(topBet);
    // The 64-bit factor keeps the product itself from overflowing int before addWin receives it.
    RTPController::addWin(std::int64_t{5} * top);
    EXPECT_EQ(RTPController::TotalLost, top);
    EXPECT_EQ(RTPController::TotalWin, top);
    RTPController::SaveData();
    EXPECT_EQ(prefs().getInt("TotalWin"), top);
}

} // namespace
} // namespace classic
