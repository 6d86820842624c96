#pragma once

#include "classic/rules/symbol_grid.h"

#include <cstdint>
#include <map>
#include <vector>

namespace classic {

// The win ratios below which a spin has win level 0, 1, 2 and 3; from the last one up it is level 4.
inline constexpr int animationLevel[4] = {1, 3, 10, 30};
// A win of this many total bets or more is a big win; from the last level's ratio up a huge win.
inline constexpr float bigWinRatio = 7;
inline constexpr float hugeWinRatio = 30;

// Everything one evaluated window of a classic machine won.
struct SlotResult {
    // The evaluated window of symbol ids.
    SymbolGrid IntResult;
    // Reels that show a wild, or a sticky wild of multiplier 1 or 2, in any row.
    std::vector<int> wildIndex;
    // Reels whose wild multiplied a paying line, each once.
    std::vector<int> winWildIndex;
    bool isHitBigWin = false;
    bool isHitHuuugeWin = false;
    bool isHitFiveOfKind = false;
    // Free spins were won (on the pirate machine: its pick bonus).
    bool isHitFreeSpin = false;
    int freeSpinNumbersOfTime = 0;
    // Scatters counted, after the cap at the last pay-row index.
    int scatterSymbolCount = 0;
    std::int64_t rewardMoney = 0;
    // One entry per payline of the machine: what that line won.
    std::vector<std::int64_t> eachPaylineWinMoney;
    std::int64_t paylineWinMoney = 0;
    std::int64_t scatterWinMoney = 0;
    int freeSpinMultiplier = 1;
    // The longest run on any played line, paying or not.
    int maxHitCnt = 0;
    float winRatio = 0;
    int winAnimationLevel = 0;
    // The paying lines in ascending order, and the cells of each one's paying run.
    std::vector<int> winLines;
    std::map<int, std::vector<Cell>> winTilesDictionart;
};

} // namespace classic
