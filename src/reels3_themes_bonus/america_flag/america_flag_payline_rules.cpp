/*
 * Works out, without keeping state, which tile shows each cell of a resting reel and which won
 * paylines have a tile to show. One `reelCells` result per reel makes up the `ResultCells` that
 * `hitLinesWithTiles` checks.
 */
#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"

#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

namespace reels3::america_flag {

std::array<int, 3> reelCells(const std::vector<int>& list, int scoredCentre, int ghostIdx) {
    std::array<int, 3> cells{-1, -1, -1};
    if (list.size() < 3) return cells;
    // The list runs from bottom to top, so its last entry is the top row.
    const int top = list[list.size() - 1];
    const int centre = list[list.size() - 2];
    if (scoredCentre == ghostIdx)
        cells = {1, -1, 2};
    else
        cells = {-1, 1, -1};
    // A length-2 stack on top, such as 2410, keeps the cells chosen above; 3412 on top gives {1,
    // 1, 1}.
    if (top > 2999 || (!isStackEntry(top) && isStackEntry(centre))) cells = {1, 1, 1};
    return cells;
}

bool windowIsOneStack(const std::array<int, 3>& cells) {
    // The first test keeps an unread reel, {-1, -1, -1}, from counting as a stack.
    return cells[0] >= 0 && cells[0] == cells[1] && cells[1] == cells[2];
}

std::vector<int> hitLinesWithTiles(const std::vector<std::vector<int>>& paylines,
                                   const std::vector<std::array<bool, 3>>& symbolHitMatrix,
                                   const ResultCells& cells) {
    std::vector<int> lines;
    for (std::size_t i = 0; i < symbolHitMatrix.size() && i < paylines.size(); ++i)
        for (std::size_t reel = 0; reel < 3 && reel < paylines[i].size(); ++reel) {
            const int row = paylines[i][reel];
            if (symbolHitMatrix[i][reel] && row >= 0 && row < 3 &&
                cells[reel][static_cast<std::size_t>(row)] >= 0) {
                lines.push_back(static_cast<int>(i));
                // One paying cell with a tile is enough; stopping here keeps the line from being
                // listed twice.
                break;
            }
        }
    return lines;
}

} // namespace reels3::america_flag
