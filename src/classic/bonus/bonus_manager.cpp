/*
 * Decides whether a window of symbols wins a bonus and, for some scene types, how high its level
 * is. One test reads symbol ids and scans the whole payline table; the other reads sprite names
 * and scans only the played lines that BetController publishes. Both store the level through
 * BonusLevl in one static shared by the whole program, so a later win overwrites it.
 */
#include "classic/bonus/bonus_manager.h"

#include "classic/bets/bet_controller.h"

#include <algorithm>

namespace classic {

namespace {

constexpr int bonusSymbol = 9;

// Counts the bonus symbols along one payline, where rows[reel] is the row to look at. Cells
// outside a smaller grid count as no bonus.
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

// Types 1 and 3 count the whole grid and type 2 wants a full line of five; these leave the level
// untouched. Types 4 to 6 set it.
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
        // A line with four followed by a line with three leaves 3, hence level 0, not 1.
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

bool BonusManager::CheckIfResultHaveBonus(const std::vector<std::vector<std::string>>& grid, int sceneType) {
    if (sceneType < 1 || sceneType > 6 || BonusImgName.empty()) return false;
    // The clamp keeps a line count above the table's twenty from reading past its end.
    const int lines = std::clamp(BetController::PlayedLines, 0, int(bonusRules.size()));
    const int least = TESTBONUS ? 1 : 3;
    // Subtracted from the count to get the level: normally 3 pictures give 0 and 5 give 2; in test
    // mode 1 gives 0 and 3 give 2.
    const int levelFrom = TESTBONUS ? 1 : 3;
    auto isBonus = [&](std::size_t row, std::size_t reel) {
        return row < grid.size() && reel < grid[row].size() && grid[row][reel] == BonusImgName;
    };
    auto onLine = [&](const std::array<int, 5>& rows) {
        int count = 0;
        for (std::size_t reel = 0; reel < rows.size(); ++reel)
            count += isBonus(std::size_t(rows[reel]), reel);
        return count;
    };
    switch (sceneType) {
    case 1:
    case 3: {
        // Every bonus picture on a played line counts once.
        std::vector<std::array<bool, 5>> seen(grid.size());
        int count = 0;
        for (int line = 0; line < lines; ++line)
            for (std::size_t reel = 0; reel < 5; ++reel) {
                const auto row = std::size_t(bonusRules[std::size_t(line)][reel]);
                // Paylines overlap: the first and sixth both cross the middle row on reel 1, and a
                // picture there must not count twice.
                if (row < seen.size() && !seen[row][reel] && isBonus(row, reel)) {
                    seen[row][reel] = true;
                    ++count;
                }
            }
        if (count < least) return false;
        BonusLevl(count - levelFrom);
        return true;
    }
    case 2:
        for (int line = 0; line < lines; ++line)
            if (onLine(bonusRules[std::size_t(line)]) >= (TESTBONUS ? 1 : 5)) {
                BonusLevl(0);
                return true;
            }
        return false;
    // Reached only by types 4 to 6, as the check at the top turns other types away.
    default: {
        int value = 0;
        for (int line = 0; line < lines; ++line)
            if (int count = onLine(bonusRules[std::size_t(line)]); count >= least) value = count;
        if (value < least) return false;
        BonusLevl(value - levelFrom);
        return true;
    }
    }
}

} // namespace classic
