#include "classic/config/symbol_tables_reader.h"
#include "classic/rules/classic_round.h"
#include "classic/rules/reel_draw.h"
#include "classic/rules/win_evaluation.h"
#include "classic_fixture.h"
#include "engine/assets/json_reader.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace classic {
namespace {

using namespace testing;

TEST(ClassicReels, AStopShowsItsEntryOnTopAndWrapsAtTheEndOfTheStrip) {
    const std::vector<int> strip{1, 2, 3, 4, 5};
    EXPECT_EQ(reelWindow(strip, 0, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reelWindow(strip, 3, 3), (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(reelWindow(strip, 4, 3), (std::vector<int>{5, 1, 2}));
}

TEST(ClassicReels, EachModeTurnsTheStripsItsSetHas) {
    auto strips = [](int tag) {
        ReelStrips s;
        for (auto& strip : s)
            strip = {tag, tag, tag};
        return s;
    };
    SpinData set;
    set.baseWheel = strips(1);
    set.freeWheel = strips(2);
    set.respinWheel = strips(3);
    set.wildStreakWheel = strips(4);
    struct Case {
        WheelKind kind;
        bool freeSpins, respin;
        int strip;
    };
    const Case cases[] = {
        {WheelKind::FreeSpinWheel, false, false, 1},
        {WheelKind::FreeSpinWheel, true, false, 2},
        {WheelKind::FreeSpinWheel, false, true, 1},
        {WheelKind::ReSpinWheel, false, true, 3},
        {WheelKind::ReSpinWheel, true, true, 2},
        {WheelKind::WildStreakReSpinWheel, false, true, 4},
        {WheelKind::WildStreakReSpinWheel, true, false, 2},
        {WheelKind::WildStreakReSpinWheel, true, true, 3},
        {WheelKind::PirateSpinWheel, true, true, 1},
    };
    for (const auto& c : cases) {
        set.kind = c.kind;
        EXPECT_EQ(stripFor(set, 2, c.freeSpins, c.respin).front(), c.strip)
            << int(c.kind) << c.freeSpins << c.respin;
    }
}

TEST(ClassicFreeSpins, ARetriggerGrowsUpToTheMaximumAndNeverLowersTheCount) {
    struct Case {
        int held, won, maximum, after;
    };
    const Case cases[] = {{10, 10, 12, 12}, {8, 5, 50, 13}, {60, 5, 50, 60}, {12, 0, 12, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(retriggeredRepeatTimes(c.held, c.won, c.maximum), c.after) << c.held;
}

TEST(ClassicFreeSpins, ARoundPlaysEveryFreeSpinItWinsAtItsMultiplier) {
    // Reels of scatters only: every spin shows 15 scatters, counted as 5.
    auto tables = smallMachine();
    SpinData set;
    for (auto& strip : set.baseWheel)
        strip = {S, S, S};
    for (auto& strip : set.freeWheel)
        strip = {S, S, S};
    engine::Random random(7);
    const auto round = playRound(tables, set, 3, 10, random);
    EXPECT_EQ(round.base.freeSpinNumbersOfTime, 20);
    // 20 spins, then 5 more with every spin up to the maximum of 30.
    EXPECT_EQ(round.freeSpinsPlayed, 30);
    EXPECT_EQ(round.freeSpinWin, 30 * (10 * 3 * 60) * 3);
    EXPECT_EQ(round.totalWin(), 10 * 3 * 60 + round.freeSpinWin);
}

ReelStrips reels(std::array<std::vector<int>, reelCount> strips) {
    return strips;
}

TEST(ClassicRespins, AFifthReelOfWildsGrowsAStackLeftwardsWhileTheRespinsWin) {
    auto tables = smallMachine();
    SpinData set;
    set.kind = WheelKind::WildStreakReSpinWheel;
    set.baseWheel = reels({{{C}, {C}, {C}, {C}, {W}}});
    set.freeWheel = set.respinWheel = set.baseWheel;
    struct Case {
        int respinSymbol, respins;
        std::int64_t respinWin;
    };
    // Five A on three lines pay 3 x 100 a respin; the fourth respin spins the first reel only and
    // is the last; a respin without a win ends the chain at once.
    for (const auto& c : {Case{A, 4, 4 * 300}, Case{C, 1, 0}}) {
        set.wildStreakWheel =
            reels({{{c.respinSymbol}, {c.respinSymbol}, {c.respinSymbol}, {c.respinSymbol}, {C}}});
        engine::Random random(1);
        const auto round = playRound(tables, set, 3, 1, random);
        EXPECT_EQ(round.base.rewardMoney, 0);
        EXPECT_EQ(round.respins, c.respins);
        EXPECT_EQ(round.respinWin, c.respinWin);
    }
}

TEST(ClassicRespins, HeldWildsStayWhileEachRespinAddsOneThenTheWindowPaysOnce) {
    auto tables = smallMachine();
    SpinData set;
    set.kind = WheelKind::ReSpinWheel;
    set.freeWheel = reels({{{C}, {C}, {C}, {C}, {C}}});
    struct Case {
        std::vector<int> trigger, respin;
        int respins;
    };
    // Reels 2 to 5 show a wild each; respins that land no new wild end after one, respins full of
    // wilds fill the window and end after the next. The first reel stops on B: five B on three lines.
    for (const auto& c : {Case{{W, W, W}, {C, C, C}, 1}, Case{{W, C, C}, {W, W, W}, 2}}) {
        set.baseWheel = reels({{{A}, c.trigger, c.trigger, c.trigger, c.trigger}});
        set.respinWheel = reels({{{B}, c.respin, c.respin, c.respin, c.respin}});
        engine::Random random(2);
        const auto round = playRound(tables, set, 3, 1, random);
        EXPECT_GT(round.base.rewardMoney, 0);
        EXPECT_EQ(round.respins, c.respins);
        EXPECT_EQ(round.respinWin, 3 * 200);
        EXPECT_EQ(round.freeSpinsPlayed, 0);
    }
}

// A chain cut part-way plays only the respins it has left, and the bonus its last result wins.
TEST(ClassicRespins, AChainCutPartWayPlaysTheRespinsItHasLeft) {
    auto tables = smallMachine();
    SymbolGrid rowOfWilds(3, reelCount), allWilds(3, reelCount);
    for (int reel = 1; reel < reelCount; ++reel) {
        rowOfWilds.at(0, reel) = 1;
        for (int row = 0; row < 3; ++row)
            allWilds.at(row, reel) = 1;
    }
    SpinData heldWild;
    heldWild.kind = WheelKind::ReSpinWheel;
    heldWild.baseWheel = heldWild.freeWheel = reels({{{C}, {C}, {C}, {C}, {C}}});
    heldWild.respinWheel = reels({{{B}, {W}, {W}, {W}, {W}}});
    SpinData wildStack;
    wildStack.kind = WheelKind::WildStreakReSpinWheel;
    wildStack.baseWheel = wildStack.freeWheel = wildStack.respinWheel = reels({{{C}, {C}, {C}, {C}, {C}}});
    wildStack.wildStreakWheel = reels({{{A}, {A}, {A}, {A}, {C}}});
    SpinData scattersLast = wildStack;
    scattersLast.wildStreakWheel = reels({{{S}, {C}, {C}, {C}, {C}}});
    scattersLast.freeWheel = reels({{{A}, {A}, {A}, {C}, {C}}});
    struct Case {
        const SpinData& set;
        RespinChain chain;
        int respins;
        std::int64_t respinWin;
        int freeSpins;
        std::int64_t freeSpinWin;
    };
    // Respins full of wilds fill the held window, then one more adds none; five B pay 3 x 200 once.
    // Five A pay 3 x 100 a respin while the stack moves left to the second reel. The last respin, the
    // first reel's, shows three scatters beside four wild reels: they pay 7 on a bet of 3 and win 10
    // free spins of three A (3 x 5) at x2.
    for (const auto& c :
         {Case{heldWild, {rowOfWilds, noWildStack}, 2, 3 * 200, 0, 0},
          Case{heldWild, {allWilds, noWildStack}, 1, 3 * 200, 0, 0},
          Case{wildStack, {{}, 4}, 4, 4 * 300, 0, 0}, Case{wildStack, {{}, 2}, 2, 2 * 300, 0, 0},
          Case{scattersLast, {{}, 1}, 1, 7 * 3, 10, 10 * 15 * 2}}) {
        engine::Random random(5);
        const auto rest = playRestOfRespins(tables, c.set, c.chain, 3, 1, random);
        EXPECT_EQ(rest.respins, c.respins);
        EXPECT_EQ(rest.respinWin, c.respinWin);
        EXPECT_EQ(rest.freeSpinsPlayed, c.freeSpins);
        EXPECT_EQ(rest.freeSpinWin, c.freeSpinWin);
        EXPECT_EQ(rest.featureWin(), c.respinWin + c.freeSpinWin);
    }
}

TEST(ClassicRespins, TheHeldWildMachinesFreeSpinsKeepTheirWildsAndRaiseTheirMultipliers) {
    auto tables = smallMachine();
    SpinData set;
    set.kind = WheelKind::ReSpinWheel;
    // Nine scatters count as five: 20 free spins at x3, with wilds landing on reels 2 to 5 every time.
    set.baseWheel = reels({{{S}, {S}, {S}, {C}, {C}}});
    set.freeWheel = reels({{{A}, {W}, {W}, {W}, {W}}});
    set.respinWheel = set.freeWheel;
    engine::Random random(3);
    const auto round = playRound(tables, set, 3, 1, random);
    ASSERT_EQ(round.freeSpinsPlayed, 20);
    // Five A with four held wilds of x1, then x2 each, then x3 each for the other 18 spins.
    EXPECT_EQ(round.freeSpinWin, (3 * 100 + 3 * 100 * 16 + 18 * 3 * 100 * 81) * 3);
}

TEST(ClassicRespins, TheWildStackMachinesFreeSpinsHoldTheReelsWhoseWildsWon) {
    auto tables = smallMachine();
    SpinData set;
    set.kind = WheelKind::WildStreakReSpinWheel;
    set.baseWheel = reels({{{S}, {S}, {S}, {C}, {C}}});
    set.freeWheel = reels({{{A}, {W}, {A}, {C}, {C}}});
    set.respinWheel = reels({{{A}, {C}, {A}, {W}, {C}}});
    set.wildStreakWheel = set.freeWheel;
    engine::Random random(4);
    const auto round = playRound(tables, set, 3, 1, random);
    ASSERT_EQ(round.freeSpinsPlayed, 20);
    // Each free spin pays three A (3 x 5), holds reel 2 and respins: A W A W C pays four A (3 x 10)
    // and holds reel 4, the next respin pays the same and adds no reel, which ends the chain.
    EXPECT_EQ(round.freeSpinWin, 20 * (15 + 30 + 30) * 3);
}

TEST(ClassicPickBonus, ThePirateSetsScattersOpenItsPickBonusAtTheirLevel) {
    auto tables = smallMachine();
    tables.freeSpinNum.reset();
    tables.freeSpinNumInFreeSpin.reset();
    tables.freeSpinMultipilier.reset();
    SpinData set;
    set.kind = WheelKind::PirateSpinWheel;
    set.bonusDetail.candidate_coin_number = 8;
    set.bonusDetail.select_item_number = 3;
    set.bonusDetail.coinRange = {2, 2};
    set.bonusDetail.candidate_multipliers = {2};
    struct Case {
        int scatterReels;
        std::int64_t bonus;
    };
    // Three picks of 2 total bets each, scaled by 1, 1.5 and 2 for three, four and five scatters.
    for (const auto& c : {Case{2, 0}, Case{3, 3 * 2 * 30}, Case{4, 3 * 3 * 30}, Case{5, 3 * 4 * 30}}) {
        for (int reel = 0; reel < reelCount; ++reel)
            set.baseWheel[reel] =
                reel < c.scatterReels ? std::vector<int>{S, C, C} : std::vector<int>{C, C, C};
        engine::Random random(5);
        const auto round = playRound(tables, set, 3, 10, random);
        EXPECT_EQ(round.pickBonusWin, c.bonus) << c.scatterReels;
        EXPECT_EQ(round.freeSpinsPlayed, 0);
    }
}

// The shipped machine plays its sets at their intended return, counting free spins.
class ClassicOddsTest : public testsupport::GameTest {};

TEST_F(ClassicOddsTest, MagicParadisesSetsLandNearTheirTargets) {
    auto text = engine::resources(world).text("json/magic paradise");
    ASSERT_TRUE(text);
    auto tables = readSymbolTables(*engine::parseJson(*text), "magic paradise");
    ASSERT_TRUE(tables) << tables.error();
    constexpr int lines = 20;
    constexpr int rounds = 100'000;
    const double targets[] = {0.95, 0.92, 0.98};
    for (int index = 0; index < 3; ++index) {
        const auto& set = tables->allWheels[static_cast<std::size_t>(index)];
        engine::Random random(1000 + index);
        std::int64_t won = 0;
        int hits = 0, features = 0;
        for (int round = 0; round < rounds; ++round) {
            const auto outcome = playRound(*tables, set, lines, 1, random);
            won += outcome.totalWin();
            if (outcome.base.rewardMoney > 0) ++hits;
            if (outcome.freeSpinsPlayed > 0) ++features;
        }
        const double rtp = double(won) / (double(rounds) * lines);
        // A broad band: a wrong pay, strip or feature moves the return far more than this sample's noise.
        EXPECT_NEAR(rtp, targets[index], 0.04) << index;
        EXPECT_GT(hits, rounds / 4) << index;
        EXPECT_LT(hits, rounds * 45 / 100) << index;
        EXPECT_GT(features, rounds / 200) << index;
        EXPECT_LT(features, rounds / 60) << index;
    }
}

} // namespace
} // namespace classic
