/*
 * Classifies sevens by symbol type and category, and counts them along paylines; both functions
 * work from their arguments alone.
 */
#include "reels3_themes_bonus/america_flag/america_flag_rules.h"

#include <algorithm>

namespace reels3::america_flag {

bool symbolIsSeven(const std::vector<SymbolEntity>& symbols, int symbolID) {
    // IDs outside the table count as no seven instead of being looked up.
    if (symbolID < 0 || symbolID >= static_cast<int>(symbols.size())) return false;
    const auto& symbol = symbols[static_cast<std::size_t>(symbolID)];
    return symbol.type == "normal" &&
           (symbol.hasCategory(CategoryTypeSeven) || symbol.hasCategory(CategoryTypeBlueSeven) ||
            symbol.hasCategory(CategoryTypeRedSeven) || symbol.hasCategory(CategoryTypeWhiteSeven));
}

int sevensOnOnePayline(const std::vector<SymbolEntity>& symbols,
                       const std::vector<std::vector<int>>& paylines,
                       const std::vector<std::vector<int>>& reelOutcomes) {
    int most = 0;
    for (const auto& line : paylines) {
        int count = 0;
        for (std::size_t reel = 0; reel < reelOutcomes.size() && reel < line.size(); ++reel) {
            // A negative row turns into a huge unsigned value, so the bounds test below skips it.
            const auto row = static_cast<std::size_t>(line[reel]);
            if (row < reelOutcomes[reel].size() && symbolIsSeven(symbols, reelOutcomes[reel][row])) ++count;
        }
        // Lines are compared, not added up: counts of 1, 2 and 0 give 2.
        most = std::max(most, count);
    }
    return most;
}

} // namespace reels3::america_flag
