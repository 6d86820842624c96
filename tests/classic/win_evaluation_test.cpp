/*
 * Scores hand-made windows of three rows by five reels and compares pays, paid cells, scatter
 * awards and win levels with worked amounts. Most tests call resultForArray, which takes the
 * tables, the window, the number of lines played, the line bet, a free-spin flag and a grid of
 * sticky wilds, and returns a SlotResult. The simulation's variant and winLevelFor are checked
 * beside it. The last test covers SlotPayTable, whose rows stay in static storage until they are
 * cleaned.
 */
#include "classic/rules/slot_pay_table.h"
#include "classic/rules/win_evaluation.h"
#include "classic_fixture.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

using namespace testing;

// The stake on one line; the total bet is this times the lines played. Expected pays are written
// as multiples of it.
constexpr std::int64_t bet = 10;

SlotResult middleLine(std::initializer_list<int> middle, const SymbolGrid& sticky = {}) {
    return resultForArray(smallMachine(), windowWithMiddle(middle), 1, bet, false, sticky);
}

TEST(ClassicLineScoring, WildsSubstituteMultiplyAndPayTheirOwnRowWhenThatIsMore) {
    struct Case {
        const char* what;
        std::initializer_list<int> middle;
        std::int64_t pay;
        // How many reels, counted from the left, belong to the winning run.
        int paidReels;
    };
    // A run starts on reel 0, and four A pay 10 line bets. With W2 and W3 in the run that is 10 *
    // 2 * 3 = 60 line bets, or 600. In the leading-wild case the line W3, W, W, A could pay as
    // four A, 10 * 3 = 30 line bets, but the three wilds alone pay 50. The larger pay wins, so
    // three cells are marked and not four.
    const Case cases[] = {
        {"a scatter on reel 0 kills the line", {S, W, W, A, A}, 0, 0},
        {"plain wilds substitute", {W, W, A, A, B}, 10 * bet, 4},
        {"wild multipliers multiply", {W2, W3, A, A, B}, 10 * bet * 6, 4},
        {"five wilds pay the wild row times their product", {W2, W3, W, W, W}, 1000 * bet * 6, 5},
        {"a scatter after wilds leaves only the wild pay", {W, W, S, A, A}, 5 * bet, 2},
        {"the leading-wild pay beats a smaller run, without multiplier", {W3, W, W, A, C}, 50 * bet, 3},
        {"no run, no pay", {A, B, A, B, A}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto result = middleLine(c.middle);
        EXPECT_EQ(result.paylineWinMoney, c.pay) << c.what;
        EXPECT_EQ(result.eachPaylineWinMoney.at(0), c.pay) << c.what;
        if (c.pay > 0) {
            ASSERT_EQ(result.winLines, std::vector<int>{0}) << c.what;
            std::vector<Cell> cells;
            // The middle line lies in row 1, so a run of two is expected as the cells (1, 0) and
            // (1, 1).
            for (int reel = 0; reel < c.paidReels; ++reel)
                cells.push_back({1, reel});
            EXPECT_EQ(result.winTilesDictionart.at(0), cells) << c.what;
        } else {
            // A losing line keeps its zero in eachPaylineWinMoney but gets no entry among the
            // winning lines or tiles.
            EXPECT_TRUE(result.winLines.empty()) << c.what;
            EXPECT_TRUE(result.winTilesDictionart.empty()) << c.what;
        }
    }
}

TEST(ClassicLineScoring, AStickyWildSubstitutesForAnythingAndMultipliesByItsValue) {
    SymbolGrid sticky(3, 5);
    sticky.at(1, 1) = 2;  // over a B
    sticky.at(1, 3) = 13; // the last digit counts: 3, over a wild that would only double
    const auto result = middleLine({A, B, A, W2, C}, sticky);
    // The run is A, sticky, A, sticky: four A at 10 line bets, times 2 and 3, gives 600. The
    // sticky 3 replaces the doubling of the W2 beneath it and does not add to it.
    EXPECT_EQ(result.paylineWinMoney, 10 * bet * 2 * 3);
    // These are the reels of the two sticky wilds in the winning run.
    EXPECT_EQ(result.winWildIndex, (std::vector<int>{1, 3}));
    EXPECT_EQ(result.maxHitCnt, 4);
}

TEST(ClassicLineScoring, OnlyPlayedLinesScoreAndWinsStayExactPast32Bits) {
    SymbolGrid window(3, 5, A);
    const std::int64_t topBet = 50'000'000;
    const auto result = resultForArray(smallMachine(), window, 2, topBet, false, {});
    // Lines 0 and 1 pay A's five; line 2 is not played.
    EXPECT_EQ(result.eachPaylineWinMoney, (std::vector<std::int64_t>{100 * topBet, 100 * topBet, 0}));
    EXPECT_EQ(result.paylineWinMoney, 200 * topBet);
    // One line pays 100 * 50,000,000 = 5,000,000,000, above the 32-bit limit of 2,147,483,647.
    EXPECT_GT(result.eachPaylineWinMoney[0], std::int64_t{INT32_MAX});
    EXPECT_TRUE(result.isHitFiveOfKind);
}

TEST(ClassicScatterScoring, ScattersPayOnTheLinesPlayedAndCountAtMostFive) {
    auto tables = smallMachine();
    SymbolGrid seven(3, 5, C);
    for (int reel = 0; reel < 5; ++reel)
        seven.at(0, reel) = S;
    // Five scatters in the top row and two in the bottom row make seven, which the count caps at
    // five.
    seven.at(2, 0) = seven.at(2, 1) = S;
    auto result = resultForArray(tables, seven, 3, bet, false, {});
    EXPECT_EQ(result.scatterSymbolCount, 5);
    EXPECT_EQ(result.freeSpinNumbersOfTime, 20);
    EXPECT_EQ(result.freeSpinMultiplier, 3);
    EXPECT_TRUE(result.isHitFreeSpin);
    // Scatters pay on the total bet: 10 * 3 lines * 60 = 1800. With one line played, as below, the
    // same window pays 600.
    EXPECT_EQ(result.scatterWinMoney, bet * 3 * 60);

    // In free spins the award comes from its own table and the multiplier is not set again.
    result = resultForArray(tables, seven, 1, bet, true, {});
    EXPECT_EQ(result.freeSpinNumbersOfTime, 5);
    EXPECT_EQ(result.freeSpinMultiplier, 1);
    EXPECT_EQ(result.scatterWinMoney, bet * 1 * 60);

    // Without free-spin tables (the pick-bonus machine) three scatters win the bonus, and six still
    // count as five.
    tables.freeSpinNum.reset();
    tables.freeSpinNumInFreeSpin.reset();
    tables.freeSpinMultipilier.reset();
    result = resultForArray(tables, seven, 1, bet, false, {});
    EXPECT_TRUE(result.isHitFreeSpin);
    EXPECT_EQ(result.scatterSymbolCount, 5);
    EXPECT_EQ(result.freeSpinNumbersOfTime, 0);
}

TEST(ClassicScatterScoring, WildReelsAreNotedWhereAWildOrALowStickyValueShows) {
    SymbolGrid window(3, 5, C);
    // This wild sits in the top row, off the one line played, so a reel is noted whether or not
    // its wild takes part in a win.
    window.at(0, 0) = W;
    SymbolGrid sticky(3, 5);
    sticky.at(2, 2) = 1;
    // A sticky value of 3 is too high to be noted, so reel 3 is missing from the expected list.
    sticky.at(1, 3) = 3;
    EXPECT_EQ(resultForArray(smallMachine(), window, 1, bet, false, sticky).wildIndex,
              (std::vector<int>{0, 2}));
}

TEST(ClassicWinRatio, LevelsAndBigWinsFollowTheRatioOfTheTotalBet) {
    struct Case {
        int scatters;
        float ratio;
        int level;
        bool big, huge;
    };
    // The scatter row pays 1, 7 and 30 total bets for 2, 3 and 4 scatters.
    const Case cases[] = {
        {0, 0, 0, false, false}, {2, 1, 1, false, false}, {3, 7, 2, true, false}, {4, 30, 4, false, true}};
    for (const auto& c : cases) {
        // A window full of C pays nothing, as the case without scatters shows, so the ratio comes
        // from the scatter row alone.
        SymbolGrid window(3, 5, C);
        for (int reel = 0; reel < c.scatters; ++reel)
            window.at(0, reel) = S;
        const auto result = resultForArray(smallMachine(), window, 3, 50, false, {});
        EXPECT_FLOAT_EQ(result.winRatio, c.ratio) << c.scatters;
        EXPECT_EQ(result.winAnimationLevel, c.level) << c.scatters;
        EXPECT_EQ(result.isHitBigWin, c.big) << c.scatters;
        EXPECT_EQ(result.isHitHuuugeWin, c.huge) << c.scatters;
    }
    // A level begins exactly at its threshold: 2.99 is still level 1 and 3 is level 2, while 29.9
    // is level 3 and the 30 in the table above reaches level 4.
    for (auto [ratio, level] :
         {std::pair{0.35f, 0}, {0.99f, 0}, {2.99f, 1}, {3.f, 2}, {9.9f, 2}, {10.f, 3}, {29.9f, 3}})
        EXPECT_EQ(winLevelFor(ratio), level) << ratio;
    // Bet max can leave no line played: nothing is bet, so there is no ratio.
    EXPECT_EQ(resultForArray(smallMachine(), SymbolGrid(3, 5, A), 0, 50, false, {}).winRatio, 0.f);
}

TEST(ClassicSimulationScoring, StickyWildsMultiplyOnlyInFreeSpinsAndTheRatioIsWhole) {
    SymbolGrid sticky(3, 5);
    sticky.at(1, 1) = 2; // over a wild: 2 + 1 = 3 in free spins
    sticky.at(1, 2) = 3; // over an A: 3
    const auto window = windowWithMiddle({A, W, A, C, C});
    const auto tables = smallMachine();
    EXPECT_EQ(resultForTestArray(tables, window, 1, bet, sticky, false).paylineWinMoney, 5 * bet);
    // The line pays three A, 5 line bets. In free spins the sticky wilds give 3 on reel 1 and 3 on
    // reel 2, so 50 * 9 = 450; outside them the pay stays at 50.
    EXPECT_EQ(resultForTestArray(tables, window, 1, bet, sticky, true).paylineWinMoney, 5 * bet * 9);

    SymbolGrid threeScatters(3, 5, C);
    for (int reel = 0; reel < 3; ++reel)
        threeScatters.at(0, reel) = S;
    const auto result = resultForTestArray(tables, threeScatters, 3, 50, {}, false);
    EXPECT_EQ(result.winRatio, 7.f);
    EXPECT_TRUE(result.isHitBigWin);
    // The simulation sets the big-win flag but leaves the level at 0, where resultForArray gives
    // level 2 for the same ratio of 7.
    EXPECT_EQ(result.winAnimationLevel, 0);
}

} // namespace
} // namespace classic

namespace classic {
namespace {

TEST(ClassicLegacyPayTable, TheFixedRowsFollowTheScenesFirstTenIconsUntilCleaned) {
    const std::vector<std::string> icons{"seven", "bar", "bell", "cherry", "a", "b", "c", "d", "e", "f", "g"};
    // The table is static, so rows built earlier in the same process have to go before this test
    // can build its own.
    SlotPayTable::CleanTable();
    // Fewer than ten names give no rows and do not count as the one build, so the full list still
    // works afterwards.
    EXPECT_TRUE(SlotPayTable::iconScore({"too", "few"}).empty());
    const auto& rows = SlotPayTable::iconScore(icons);
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.at("seven"), (std::array<int, payRowLength>{0, 0, 0, 42, 840, 5600}));
    EXPECT_EQ(rows.at("d"), (std::array<int, payRowLength>{0, 0, 0, 4, 20, 320}));
    // The tenth icon has a row of zeros, and the eleventh, "g", gets none.
    EXPECT_EQ(rows.at("f"), (std::array<int, payRowLength>{}));
    // Built once: other names change nothing until the table is cleaned.
    EXPECT_FALSE(SlotPayTable::iconScore({"x", "y", "z", "1", "2", "3", "4", "5", "6", "7"}).contains("x"));
    SlotPayTable::CleanTable();
    EXPECT_TRUE(SlotPayTable::iconScore({"x", "y", "z", "1", "2", "3", "4", "5", "6", "7"}).contains("x"));
    // Leaves no rows behind for whatever uses the table next.
    SlotPayTable::CleanTable();
}

} // namespace
} // namespace classic
