#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace reels3 {

// What one settled spin won: the line win, the scatter win and free spins, the celebration level
// and, for each payline, which of its reels paid.
struct GUISlotResult {
    // Line win in coins (after the free-spin win multiplier during free spins).
    std::int64_t rewardMoney = 0;
    int freeSpinNumbers = 0;
    // Index of the first win-level threshold above `winRatio`, or the number of thresholds.
    int winLevel = 0;
    // Line win before the free-spin multiplier, as a multiple of the total bet.
    float winRatio = 0;
    // Per payline, the reels whose symbols the paying payway used.
    std::vector<std::array<bool, 3>> symbolHitMatrix;
    std::int64_t scatterWinMoney = 0;
    // The evaluated window, by reel, then row (0 top).
    std::vector<std::vector<int>> raw_outcome_matrix;
};

} // namespace reels3
