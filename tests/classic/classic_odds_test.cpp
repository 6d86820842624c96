#include "classic/rules/classic_odds.h"
#include "classic/rules/reel_draw.h"
#include "classic/rules/win_evaluation.h"
#include "classic_fixture.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

using namespace testing;

// Short strips, so every stop combination can be scored window by window.
SpinData shortSet() {
    SpinData set;
    set.baseWheel = {{{A, W, B, S}, {A, B, C}, {W2, A, S, C}, {A, B, W}, {B, A, S, W3}}};
    set.freeWheel = {{{A, C, C}, {A, W, C}, {C, A, B}, {A, C, C}, {B, C, A}}};
    return set;
}

// The mean win of a paid spin over every stop combination, scored as the machine scores a window.
double enumeratedBaseReturn(const SymbolTables& tables, const SpinData& set) {
    const int lines = static_cast<int>(tables.paylines.size());
    double sum = 0;
    double windows = 0;
    std::array<int, reelCount> stops{};
    while (true) {
        const auto window = windowForStops(set, stops, tables.windowHeight, false, false);
        sum += double(resultForArray(tables, window, lines, 1, false, {}).rewardMoney) / lines;
        windows += 1;
        int reel = reelCount - 1;
        while (reel >= 0 && ++stops[reel] == static_cast<int>(set.baseWheel[reel].size()))
            stops[reel--] = 0;
        if (reel < 0) break;
    }
    return sum / windows;
}

TEST(ClassicOdds, TheBaseReturnIsTheMeanOfEveryWindow) {
    const auto tables = smallMachine();
    const auto set = shortSet();
    const auto odds = exactSetOdds(tables, set);
    EXPECT_NEAR(odds.baseReturn, enumeratedBaseReturn(tables, set), 1e-12);
    EXPECT_GT(odds.baseReturn, 0);
}

// Free strips without a scatter never retrigger: each bonus plays its award, so its return is the
// enumerated mean of one free spin times the award and multiplier of each scatter count.
TEST(ClassicOdds, FreeSpinsWithoutRetriggersPayTheirAwardTimesTheMeanFreeSpin) {
    const auto tables = smallMachine();
    auto set = shortSet();
    SpinData freeOnly;
    freeOnly.baseWheel = set.freeWheel;
    const double freeSpin = enumeratedBaseReturn(tables, freeOnly);

    // Scatters in view: reels 0, 2 and 4 each show one on 3 of 4 stops.
    const double p = 0.75;
    const double three = p * p * p;
    const auto odds = exactSetOdds(tables, set);
    EXPECT_NEAR(odds.featureRate, three, 1e-12);
    EXPECT_NEAR(odds.meanFreeSpins, 10, 1e-12);
    EXPECT_NEAR(odds.freeSpinReturn, three * 2 * 10 * freeSpin, 1e-12);
}

// Free strips of scatters only retrigger every spin: each bonus grows to the maximum and plays it,
// and a first award above the maximum is never cut short.
TEST(ClassicOdds, RetriggersGrowABonusToTheMaximumAndNeverShortenIt) {
    auto tables = smallMachine();
    auto set = shortSet();
    for (auto& strip : set.freeWheel)
        strip = {S, S, S};
    EXPECT_NEAR(exactSetOdds(tables, set).meanFreeSpins, 30, 1e-9);

    tables.MaxFreeSpinNumbersOfTime = 8;
    EXPECT_NEAR(exactSetOdds(tables, set).meanFreeSpins, 10, 1e-9);
}

TEST(ClassicOdds, PlayedRoundsAgreeWithTheExactReturn) {
    const auto tables = smallMachine();
    const auto set = shortSet();
    const auto exact = exactSetOdds(tables, set);
    const auto played = simulateSet(tables, set, 200000, 7);
    EXPECT_EQ(played.rounds, 200000);
    EXPECT_NEAR(played.meanReturn, exact.totalReturn(), 2 * played.margin());
    EXPECT_NEAR(played.featureRate, exact.featureRate, 0.005);
    EXPECT_GT(played.topWin, 0);
}

} // namespace
} // namespace classic
