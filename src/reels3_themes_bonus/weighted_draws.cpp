/*
 * Picks an index at random in proportion to its weight, and computes the average that such picks
 * give.
 */
#include "reels3_themes_bonus/weighted_draws.h"

#include <numeric>

namespace reels3 {

int drawSegment(const std::vector<int>& weights, engine::Random& random) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return -1;
    const int r = random.range(0, total);
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Weights 2, 0, 3 total 5: draws 0 and 1 give index 0, draws 2 to 4 give index 2. The
        // strict comparison keeps a zero weight from being picked.
        if (r < running) return int(i);
    }
    return -1;
}

double meanMultiplier(const std::vector<int>& values, const std::vector<int>& weights) {
    double weighted = 0;
    double total = 0;
    // Entries beyond the shorter list are ignored. Values 2 and 5 with weights 3 and 1 give 11 / 4
    // = 2.75.
    for (std::size_t i = 0; i < weights.size() && i < values.size(); ++i) {
        weighted += double(weights[i]) * values[i];
        total += weights[i];
    }
    return total > 0 ? weighted / total : 0;
}

} // namespace reels3
