#pragma once

#include "reels3/gui_slot_result.h"
#include "reels3/machine_config.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace reels3 {

// The odds of one reel set of a machine, over every combination of weighted stops.
struct SetOdds {
    // Every stop combination counted with its weight: the product of the three reels' weights.
    std::uint64_t combinations = 0;
    // Mean line win per spin as a fraction of the total bet.
    double baseReturn = 0;
    // Mean feature win per spin as a fraction of the total bet; only features that can be counted.
    double featureReturn = 0;
    // Share of spins whose line win is positive.
    double hitRate = 0;
    // Share of spins that start the machine's feature.
    double featureRate = 0;
    // Standard deviation of the counted win per spin, in total bets.
    double standardDeviation = 0;
    // The largest line win of any combination, in total bets.
    double topWin = 0;
};

// What a machine's feature does, seen by the odds: whether a window starts it and, when the feature
// has a decision function to count, its mean win in total bets for that window. `windowWin` is what
// the feature's symbols pay on any window, started or not (scatter pays).
struct FeatureOdds {
    std::function<bool(const std::vector<std::vector<int>>& window)> triggers;
    std::function<double(const std::vector<std::vector<int>>& window)> meanWin;
    std::function<double(const std::vector<std::vector<int>>& window)> windowWin;
    // For a feature whose win is drawn (a chain of respins), the mean square of that win in total
    // bets squared, so that its own spread counts in the standard deviation; without it the feature
    // counts at its mean there.
    std::function<double(const std::vector<std::vector<int>>& window)> meanSquareWin;
    // The window the machine scores in place of the stopped one, for features that move symbols
    // before the scoring (slides, nudges). What it pays beyond the stopped window counts as the
    // feature's win; the hit rate and the top win are those of the scored window.
    std::function<std::vector<std::vector<int>>(const std::vector<std::vector<int>>& window)> scoredWindow;
    // For a feature that builds up over spins (a collector), the mean number of features a window
    // starts, in place of `triggers`; each start is worth `meanWin`.
    std::function<double(const std::vector<std::vector<int>>& window)> startsPerWindow;
};

// The resting window (top, centre, bottom) of a reel stopped at a strip position; `windowAt` unless
// the machine draws its strips another way (stacked runs).
using ReelWindowRule = std::function<std::array<int, 3>(const std::vector<int>& strip, int stop)>;

// Enumerates every stop of every reel of set `set`, scoring each window with the game's own payline
// evaluator at the given total bet (pays are truncated coins, so the bet matters a little).
SetOdds enumerateSet(const MachineConfig& config, int set, std::int64_t totalBet,
                     const FeatureOdds& feature = {}, const ReelWindowRule& windowRule = {});

// The weighted mean over every stop combination of set `set` of a value of the window and its
// payline result (scored at the total bet), for features whose value needs a first pass (the worth
// of a free spin).
double meanOverWindows(const MachineConfig& config, int set, std::int64_t totalBet,
                       const std::function<double(const std::vector<std::vector<int>>& window,
                                                  const GUISlotResult& lines)>& value,
                       const ReelWindowRule& windowRule = {});

} // namespace reels3
