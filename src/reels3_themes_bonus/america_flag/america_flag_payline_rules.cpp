#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"

#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

namespace reels3::america_flag {

std::array<int, 3> reelCells(const std::vector<int>& list, int scoredCentre, int ghostIdx) {
    std::array<int, 3> cells{-1, -1, -1};
    if (list.size() < 3) return cells;
    const int top = list[list.size() - 1];
    const int centre = list[list.size() - 2];
    if (scoredCentre == ghostIdx)
        cells = {1, -1, 2};
    else
        cells = {-1, 1, -1};
    if (top > 2999 || (!isStackEntry(top) && isStackEntry(centre))) cells = {1, 1, 1};
    return cells;
}

bool windowIsOneStack(const std::array<int, 3>& cells) {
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
                break;
            }
        }
    return lines;
}

const std::array<std::uint32_t, 78> paylineColours{
    0xC0FFFF, 0xC0FFE0, 0xFFFFE0, 0xFFE0E0, 0xFFE0A0, 0xE0C0FF, 0xE0E0FF, 0xA0E0C0, 0xFFA0C0, 0xE0FF80,
    0xA0C0E0, 0xC0A0FF, 0x80FFE0, 0xFFA080, 0xE080E0, 0xE0FFE0, 0xFFE0FF, 0xE0C0A0, 0xFFFFC0, 0xFFC0A0,
    0xFF80A0, 0xE0C0E0, 0x80E0C0, 0xFFC0FF, 0xE080A0, 0xA0E080, 0xE0C080, 0xE0A0C0, 0xFFFFA0, 0xFFE080,
    0xE0FFFF, 0xE0E080, 0xC080E0, 0x80E0E0, 0xFFC080, 0xFF80FF, 0xA0E0E0, 0xE080FF, 0xC0E0FF, 0xE0E0A0,
    0xA0FFC0, 0x80C0FF, 0xE080C0, 0xE0E0C0, 0xC0FFA0, 0xC0FF80, 0x80E0A0, 0x80A0E0, 0xFF80C0, 0xA0FFFF,
    0x80E0FF, 0xA0FFE0, 0xC0A0E0, 0xA0FF80, 0xFFE0C0, 0xFFC0E0, 0xC0E080, 0xA080E0, 0xE0FFA0, 0xC0E0E0,
    0xA0C0FF, 0x80A0FF, 0xFFA0E0, 0xC080FF, 0xE0A0FF, 0xE0A080, 0xFF80E0, 0x80FFA0, 0xFFFF80, 0xE0A0E0,
    0xA080FF, 0x80C0E0, 0xFFA0FF, 0xA0E0FF, 0xC0E0A0, 0xE0FFC0, 0x80FFFF, 0x80FFC0,
};

} // namespace reels3::america_flag
