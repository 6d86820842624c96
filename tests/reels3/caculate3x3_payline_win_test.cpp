/*
 * Checks how one line of three symbols is priced, and then how a whole 3x3 window and its scatters
 * become coins. One helper loads a small fixed symbol set, and tables of lines give the expected
 * pay and hit cells for each rule: substitution, wild multipliers, placement, categories, order
 * and ties. The window tests pass the same evaluator to evaluateWindow and check rounding, summing
 * and the win level. The scatter tables are tested on their own, without an evaluator.
 */
#include "reels3/caculate3x3_payline_win.h"
#include "reels3/caculate3x3_scatter_win.h"
#include "reels3/gui_slot_result_handler.h"

#include <gtest/gtest.h>

namespace reels3 {
namespace {

// Symbols: 0 ghost, A 1, B 2, W 3 (wild x3), S 4 (scatter), 5 "any seven", 6 seven-and-bar.
constexpr int G = 0, A = 1, B = 2, W = 3, S = 4, ANY7 = 5, C = 6;

// The last three lists given to Init run parallel by symbol id: type, categories and multiplier. A
// symbol added to the constants above needs an entry in each of them.
Caculate3X3PaylineWin evaluator(std::vector<std::vector<int>> payways, std::vector<float> pays,
                                std::vector<bool> multiply, std::vector<bool> ordered = {}) {
    Caculate3X3PaylineWin e;
    e.Init(std::move(payways), std::move(multiply), std::move(ordered), std::move(pays),
           {"normal", "normal", "normal", "wild", "scatter", "any", "normal"},
           {{"ghost"}, {"seven"}, {"bar"}, {"wild"}, {"scatter"}, {"seven"}, {"seven", "bar"}},
           {1, 1, 1, 3, 1, 1, 1});
    return e;
}

// The flags mark the reels, left to right, that the paying payway covers; a line that pays nothing
// leaves them false.
struct LineCase {
    std::array<int, 3> line;
    float pay;
    std::array<bool, 3> flags;
};

void expectLines(const Caculate3X3PaylineWin& e, const std::vector<LineCase>& cases) {
    for (const auto& c : cases) {
        std::array<bool, 3> flags{};
        EXPECT_FLOAT_EQ(e.CaculateThisLinePay(c.line, flags), c.pay) << c.line[0] << c.line[1] << c.line[2];
        EXPECT_EQ(flags, c.flags) << c.line[0] << c.line[1] << c.line[2];
    }
}

TEST(PaylineWin, TheBestSinglePaywayPays) {
    auto e = evaluator({{A, A, A}, {A, A}}, {10, 2}, {true, false});
    // W, W, A gives 10 x 3 x 3 = 90 through the first payway; the second does not multiply and
    // would give only 2.
    expectLines(e, {
                       {{A, A, A}, 10, {true, true, true}},
                       {{A, A, B}, 2, {true, true, false}},
                       {{B, A, A}, 2, {false, true, true}},
                       // Every wild on the line multiplies a payway that multiplies wilds.
                       {{A, W, A}, 30, {true, true, true}},
                       {{W, W, A}, 90, {true, true, true}},
                       // Three wilds are all substitutions: nothing.
                       {{W, W, W}, 0, {false, false, false}},
                       {{B, B, B}, 0, {false, false, false}},
                   });
    auto flat = evaluator({{A, A, A}}, {10}, {false});
    expectLines(flat, {{{A, W, A}, 10, {true, true, true}}});
}

TEST(PaylineWin, TheFirstPlacementOfAnUnorderedPaywayDecides) {
    // [A, A] on W, W, A takes both wilds first and does not pay; on A, W, W it pays, and a wild off
    // the payway still multiplies.
    auto e = evaluator({{A, A}}, {2}, {true});
    // On A, W, W one wild fills the payway and the other lies off it, yet both count: 2 x 3 x 3 =
    // 18.
    expectLines(e, {
                       {{W, W, A}, 0, {false, false, false}},
                       {{A, W, W}, 18, {true, true, false}},
                   });
}

TEST(PaylineWin, WildsPayOnlyThroughTheirOwnPaywayAndNeverForScatters) {
    auto e = evaluator({{S, S, S}, {W, W, W}}, {5, 50}, {false, false});
    expectLines(e, {
                       {{W, W, W}, 50, {true, true, true}},
                       {{S, W, S}, 0, {false, false, false}},
                       {{S, S, S}, 5, {true, true, true}},
                   });
}

TEST(PaylineWin, AnyMatchesByCategoryAndGhostsMatchOnlyThemselves) {
    auto e = evaluator({{ANY7, ANY7, ANY7}, {G, G, G}}, {3, 1}, {false, false});
    // C passes as a seven because "seven" is one of its two categories; B has only "bar" and
    // breaks the line.
    expectLines(e, {
                       {{A, C, W}, 3, {true, true, true}},
                       {{A, B, A}, 0, {false, false, false}},
                       {{G, G, G}, 1, {true, true, true}},
                       {{A, G, C}, 0, {false, false, false}},
                       // A wild may stand in for the ghost: its type is "normal".
                       {{G, W, G}, 1, {true, true, true}},
                   });
}

TEST(PaylineWin, EqualPaysGoToTheEarlierPayway) {
    auto e = evaluator({{A, A}, {B}}, {2, 2}, {false, false});
    // Were the later payway {B} chosen, the flags would mark the first reel instead of the last
    // two.
    expectLines(e, {{{B, A, A}, 2, {false, true, true}}});
}

TEST(PaylineWin, OrderedPaywaysMatchReelByReel) {
    auto e = evaluator({{A, B}}, {4}, {false}, {true});
    expectLines(e, {
                       {{A, B, G}, 4, {true, true, false}},
                       {{B, A, G}, 0, {false, false, false}},
                       {{W, B, G}, 4, {true, true, false}},
                       {{W, W, G}, 0, {false, false, false}},
                   });
}

TEST(PaylineWin, NothingPaysBeforeInit) {
    Caculate3X3PaylineWin e;
    std::array<bool, 3> flags{};
    EXPECT_FALSE(e.IsInitiationValid());
    EXPECT_EQ(e.CaculateThisLinePay({A, A, A}, flags), -1.f);
    // The -1 for an evaluator that is not ready must not be multiplied by the bet of 300 into a
    // negative reward.
    EXPECT_TRUE(evaluateWindow(e, {{1, 1, 1}}, {{0, A, 0}, {0, A, 0}, {0, A, 0}}, 300, {10}).rewardMoney ==
                0);
}

TEST(WindowResult, PaysAreSinglePrecisionProductsTruncated) {
    struct Case {
        float pay;
        std::int64_t totalBet;
        std::int64_t coins;
    };
    // 0.7f lies just below 0.7, so a double product with 150 would truncate to 104, while the
    // float product rounds to 105 first. 15 x 150,000,000 falls between two floats 256 apart and
    // comes out 128 low.
    for (const Case c : {Case{0.7f, 150, 105}, Case{15.f, 150'000'000, 2'249'999'872}, Case{0.33f, 10, 3}}) {
        auto e = evaluator({{A, A, A}}, {c.pay}, {false});
        const auto result = evaluateWindow(e, {{1, 1, 1}}, {{G, A, G}, {G, A, G}, {G, A, G}}, c.totalBet, {});
        EXPECT_EQ(result.rewardMoney, c.coins) << c.pay << " x " << c.totalBet;
    }
}

TEST(WindowResult, LinesAddUpAndTheLevelCountsReachedThresholds) {
    auto e = evaluator({{A, A, A}}, {5}, {false});
    // Resting on ghosts: A in the top and bottom rows of every reel.
    const std::vector<std::vector<int>> window{{A, G, A}, {A, G, A}, {A, G, A}};
    const auto result =
        evaluateWindow(e, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}}, window, 30, {10, 20, 40, 65536});
    // Only the top and bottom lines pay: 2 x 5 x 30 = 300. That is 10 times the bet, which just
    // reaches the first threshold.
    EXPECT_EQ(result.rewardMoney, 300);
    EXPECT_FLOAT_EQ(result.winRatio, 10.f);
    EXPECT_EQ(result.winLevel, 1);
    // The hit matrix is indexed by row first, the window by reel: the middle row has no hit,
    // though the middle reel has two.
    EXPECT_EQ(result.symbolHitMatrix[1], (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(result.raw_outcome_matrix, window);

    const std::vector<int> levels{10, 20, 40, 65536};
    EXPECT_EQ(winLevelFor(9.99f, levels), 0);
    EXPECT_EQ(winLevelFor(39.f, levels), 2);
    EXPECT_EQ(winLevelFor(65536.f, levels), 4);
}

TEST(ScatterWin, TablesAreCrossedAndClampedToTheirLastEntry) {
    Caculate3X3ScatterWin scatter;
    scatter.Init({0, 1, 2, 5, 10}, {0, 0, 1, 3, 5}, {0, 0, 10, 15, 20}, 2);
    int spins = -1;
    EXPECT_EQ(scatter.ScatterWin(3, false, spins), 5);
    EXPECT_EQ(spins, 15); // paid spins use the second table
    EXPECT_EQ(scatter.ScatterWin(3, true, spins), 10);
    EXPECT_EQ(spins, 3);
    // Seven scatters run past the tables, so the entries at index 4 apply: pay 10 and 20 spins.
    EXPECT_EQ(scatter.ScatterWin(7, false, spins), 10);
    EXPECT_EQ(spins, 20);

    GUISlotResult result;
    result.rewardMoney = 100;
    result.winRatio = 2;
    scatter.applyTo(result, 2, true, 30);
    // Two scatters pay 2 x 30 = 60, doubled in a free spin to 120. The line win doubles too, from
    // 100 to 200, while the ratio stays as it was.
    EXPECT_EQ(result.scatterWinMoney, 120);
    EXPECT_EQ(result.rewardMoney, 200);
    EXPECT_EQ(result.freeSpinNumbers, 1);
    EXPECT_FLOAT_EQ(result.winRatio, 2.f);
}

} // namespace
} // namespace reels3
