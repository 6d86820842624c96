#pragma once

#include "classic/config/symbol_tables.h"

#include <cstdint>

namespace classic {

// The odds of one reel-strip set of a classic machine, computed from its strips with the scoring the
// machine plays with. All returns are shares of the total bet, with every payline played.
//
// A payline crosses each reel once, and a uniformly random stop puts every strip entry on every row
// equally often, so each line's win has the same mean: the mean over the reels' symbol frequencies of
// the win of one line (`CheckThisLine`). Scatters pay by their count, whose distribution follows from
// every stop of every reel (`CheckScatterWin` on a window of that many). Free spins add the mean win
// of one free spin times the mean number of spins a bonus lasts, which follows its retrigger odds up
// to the machine's maximum (`retriggeredRepeatTimes`). The pick bonus adds its mean win
// (`meanPickBonusWin`) by scatter count. The respin machines' free spins are counted here without
// their respins and held wilds; `simulateFeatures` plays those.
struct ClassicSetOdds {
    // Mean win of a paid spin.
    double baseReturn = 0;
    // Mean free-spin win per paid spin, multiplier included.
    double freeSpinReturn = 0;
    // Share of paid spins that win free spins (on the pirate machine: its pick bonus).
    double featureRate = 0;
    // Mean number of free spins a won bonus plays, retriggers included.
    double meanFreeSpins = 0;
    // Mean pick-bonus win per paid spin (the pirate machine), by the bonus level its scatters give.
    double pickBonusReturn = 0;

    // Respins are not part of it: see `simulateFeatures`.
    double totalReturn() const { return baseReturn + freeSpinReturn + pickBonusReturn; }
};

ClassicSetOdds exactSetOdds(const SymbolTables& tables, const SpinData& set);

// The same set measured by playing `rounds` seeded paid rounds (`playRound`) at one coin a line.
struct SimulatedOdds {
    std::int64_t rounds = 0;
    double meanReturn = 0;
    // Of the win per round, in total bets.
    double standardDeviation = 0;
    // Share of rounds whose paid spin won.
    double hitRate = 0;
    double featureRate = 0;
    // Share of rounds that started a respin.
    double respinRate = 0;
    // The largest win of one round, free spins included, in total bets.
    double topWin = 0;

    // Half the width of the 95 % confidence interval of the mean return.
    double margin() const;
};

SimulatedOdds simulateSet(const SymbolTables& tables, const SpinData& set, std::int64_t rounds,
                          std::uint64_t seed);

// What a set's features return beyond its paid spins, measured by playing `rounds` seeded rounds at
// one coin a line with the machine's rules (`playRoundFrom`). A round whose paid window starts no
// feature (`startsFeature`) returns nothing beyond its spin and is not scored, so many rounds cost
// little. This is how the respin machines are measured, where an exact sum is impractical.
struct FeatureOdds {
    std::int64_t rounds = 0;
    // Shares of the total bet per paid round.
    double freeSpinReturn = 0;
    double respinReturn = 0;
    double pickBonusReturn = 0;
    double respinRate = 0;
    // Of the feature win per round, in total bets.
    double standardDeviation = 0;

    double totalReturn() const { return freeSpinReturn + respinReturn + pickBonusReturn; }
    // Half the width of the 95 % confidence interval of the total.
    double margin() const;
};

FeatureOdds simulateFeatures(const SymbolTables& tables, const SpinData& set, std::int64_t rounds,
                             std::uint64_t seed);

} // namespace classic
