// The full brute force over the game's base reels. Optimised builds only: see tests/CMakeLists.txt.

#include "devtools/slot_simulator/simulator.h"

#include <gtest/gtest.h>

using namespace SlotSimulation;

// The 100 games asked for give way to the number of stop combinations, 44 * 44 * 44 * 44 * 23 =
// 86'206'208. Each costs 20, which makes the money lost.
TEST(Simulator, BruteForcePlaysEveryBaseCombinationOnceWithoutFreeGames) {
    PlayOptions options;
    options.games = 100;
    options.bruteForce = true;
    Simulator simulator(options, 1);
    ASSERT_EQ(simulator.gameCount(), 86'206'208);
    simulator.run();
    const Statistics& s = simulator.statistics();
    EXPECT_EQ(s.totalNumberOfGames, 86'206'208);
    EXPECT_EQ(s.lostMoney, 1'724'124'160);
    EXPECT_EQ(s.wonMoney, 1'051'963'800);
    EXPECT_EQ(s.baseMoney, s.wonMoney);
    EXPECT_EQ(s.baseMaxWin, 22'310);
    EXPECT_EQ(s.totalNumberOfFreeGames, 0);
    EXPECT_EQ(s.totalNumberOfFreeGameStarts, 0);
    EXPECT_EQ(s.freeMoney, 0);

    // The money booked per symbol has to add up to the base total, or a win was booked twice or
    // not at all.
    std::int64_t tallied = 0;
    for (const auto& row : s.baseSymbolMoney)
        for (std::int64_t money : row)
            tallied += money;
    EXPECT_EQ(tallied, s.baseMoney);
}
