/*
 * Works out exact odds by weighing windows instead of drawing spins. Each reel is first reduced to
 * its distinct windows with summed stop weights, then every triple of those windows is visited
 * once and counted by the product of its three weights. Both public functions run on this same
 * walk and divide their weighted sums by the total weight at the end. The config must already
 * satisfy checkMachineConfig, because strips and weights are indexed here without bounds checks.
 */
#include "reels3/machine_odds.h"

#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/reel_outcome.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace reels3 {

namespace {

// The distinct windows a reel can rest on, each with the summed weight of the stops that show it.
using ReelWindows = std::vector<std::pair<std::array<int, 3>, std::uint64_t>>;

// Stops that show the same three symbols merge into one entry, which keeps the triple loop short.
// On the strip [0, 5, 0, 5], stops 0 and 2 both show 5, 0, 5 under windowAt, so weights 2 and 3
// become a single entry of 5.
ReelWindows reelWindows(const std::vector<int>& strip, const std::vector<int>& weights,
                        const ReelWindowRule& windowRule) {
    std::map<std::array<int, 3>, std::uint64_t> byWindow;
    for (std::size_t j = 0; j < strip.size(); ++j)
        if (weights[j] > 0) {
            const int stop = static_cast<int>(j);
            byWindow[windowRule ? windowRule(strip, stop) : windowAt(strip, stop)] +=
                static_cast<std::uint64_t>(weights[j]);
        }
    return {byWindow.begin(), byWindow.end()};
}

std::vector<ReelWindows> setWindows(const MachineConfig& config, int set, const ReelWindowRule& windowRule) {
    std::vector<ReelWindows> reels;
    const auto index = static_cast<std::size_t>(config.setFor(set));
    for (std::size_t r = 0; r < reelCount; ++r)
        reels.push_back(reelWindows(config.allWheels[index].base_wheel[r], config.allMaps[index].base_map[r],
                                    windowRule));
    return reels;
}

// Calls `visit(window, weight)` for every distinct window of the set.
template <class Visit>
void forEachWindow(const std::vector<ReelWindows>& reels, Visit&& visit) {
    // One buffer is refilled for every triple, so a visitor that needs a window after its call
    // must copy it.
    std::vector<std::vector<int>> window(reelCount, std::vector<int>(rowCount));
    for (const auto& [a, wa] : reels[0])
        for (const auto& [b, wb] : reels[1])
            for (const auto& [c, wc] : reels[2]) {
                window[0].assign(a.begin(), a.end());
                window[1].assign(b.begin(), b.end());
                window[2].assign(c.begin(), c.end());
                visit(window, static_cast<long double>(wa) * wb * wc);
            }
}

} // namespace

SetOdds enumerateSet(const MachineConfig& config, int set, std::int64_t totalBet, const FeatureOdds& feature,
                     const ReelWindowRule& windowRule) {
    SetOdds odds;
    Caculate3X3PaylineWin evaluator;
    evaluator.InitFrom(config);
    const double bet = static_cast<double>(totalBet);
    long double total = 0, base = 0, featureWin = 0, squares = 0, hits = 0, triggers = 0;
    forEachWindow(setWindows(config, set, windowRule),
                  [&](const std::vector<std::vector<int>>& window, long double weight) {
                      const auto result = evaluateWindow(evaluator, config.paylines, window, totalBet, {});
                      const double line = static_cast<double>(result.rewardMoney) / bet;
                      double extra = 0;
                      double scored = line;
                      if (feature.scoredWindow) {
                          const auto changed = evaluateWindow(evaluator, config.paylines,
                                                              feature.scoredWindow(window), totalBet, {});
                          scored = static_cast<double>(changed.rewardMoney) / bet;
                          // Negative when the moved symbols pay less than the stopped window; line
                          // + extra still equals the scored win.
                          extra = scored - line;
                      }
                      // The drawn feature win's variance about its mean, where the feature gives it.
                      double spread = 0;
                      if (feature.triggers && feature.triggers(window)) {
                          triggers += weight;
                          if (feature.meanWin) {
                              const double mean = feature.meanWin(window);
                              extra += mean;
                              if (feature.meanSquareWin)
                                  spread = std::max(0.0, feature.meanSquareWin(window) - mean * mean);
                          }
                      }
                      if (feature.startsPerWindow) {
                          const double starts = feature.startsPerWindow(window);
                          // Starts may be fractional: a window of weight 8 with 0.25 starts adds
                          // 2, so featureRate becomes a mean number of starts per spin.
                          triggers += weight * starts;
                          if (feature.meanWin) extra = starts * feature.meanWin(window);
                      }
                      if (feature.windowWin) extra += feature.windowWin(window);
                      total += weight;
                      base += weight * line;
                      featureWin += weight * extra;
                      squares += weight * ((line + extra) * (line + extra) + spread);
                      if (scored > 0) hits += weight;
                      odds.topWin = std::max(odds.topWin, scored);
                  });
    // With no weighted stop there is nothing to divide by, so the zeros of a fresh SetOdds are
    // returned.
    if (total <= 0) return odds;
    // Reel weights summing to at most 1,000,000 each keep this within 10^18, which 64 bits hold.
    odds.combinations = static_cast<std::uint64_t>(total);
    odds.baseReturn = static_cast<double>(base / total);
    odds.featureReturn = static_cast<double>(featureWin / total);
    odds.hitRate = static_cast<double>(hits / total);
    odds.featureRate = static_cast<double>(triggers / total);
    const double mean = odds.baseReturn + odds.featureReturn;
    // Rounding can push the difference slightly below zero when all wins are equal, and sqrt would
    // then give NaN.
    odds.standardDeviation = std::sqrt(std::max(0.0, static_cast<double>(squares / total) - mean * mean));
    return odds;
}

// The callback runs once per distinct triple of windows, not once per stop, so it should depend on
// its arguments alone.
double meanOverWindows(const MachineConfig& config, int set, std::int64_t totalBet,
                       const std::function<double(const std::vector<std::vector<int>>& window,
                                                  const GUISlotResult& lines)>& value,
                       const ReelWindowRule& windowRule) {
    Caculate3X3PaylineWin evaluator;
    evaluator.InitFrom(config);
    long double total = 0, sum = 0;
    forEachWindow(setWindows(config, set, windowRule), [&](const std::vector<std::vector<int>>& window,
                                                           long double weight) {
        total += weight;
        sum += weight * value(window, evaluateWindow(evaluator, config.paylines, window, totalBet, {}));
    });
    return total > 0 ? static_cast<double>(sum / total) : 0.0;
}

} // namespace reels3
