#include "classic/bonus/bonus_manager.h"

#include <algorithm>

namespace classic {

namespace {

constexpr int bonusSymbol = 9;

int bonusCellsOn(const SymbolGrid& grid, const std::array<int, 5>& rows) {
    int count = 0;
    for (int reel = 0; reel < 5 && reel < grid.reels(); ++reel)
        if (rows[std::size_t(reel)] < grid.rows() && grid.at(rows[std::size_t(reel)], reel) == bonusSymbol)
            ++count;
    return count;
}

} // namespace

void BonusManager::BonusLevl(int level) {
    bl = std::clamp(level, 0, 2);
}

bool BonusManager::CheckPreviousResultHaveBonus(const SymbolGrid& grid, int sceneType) {
    switch (sceneType) {
    case 1:
    case 3: {
        int count = 0;
        for (int row = 0; row < grid.rows(); ++row)
            for (int reel = 0; reel < grid.reels(); ++reel)
                count += grid.at(row, reel) == bonusSymbol;
        return count > 2;
    }
    case 2:
        return std::ranges::any_of(bonusRules,
                                   [&](const auto& rows) { return bonusCellsOn(grid, rows) == 5; });
    case 4:
    case 5:
    case 6: {
        // The last line with three or more bonus symbols decides, as the scan leaves it.
        int value = 0;
        for (const auto& rows : bonusRules)
            if (int count = bonusCellsOn(grid, rows); count >= 3) value = count;
        if (value < 3) return false;
        BonusLevl(value - 3);
        return true;
    }
    default:
        return false;
    }
}

} // namespace classic
