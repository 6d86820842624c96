/*
 * Decides from a scored result or a drawn window which wilds stay and whether a respin follows.
 * Nothing is remembered here: the caller owns the stack start, the reel lists and the held grid,
 * and passes the updated values in again after the next spin.
 */
#include "classic/rules/respin_rules.h"

#include <algorithm>
#include <array>

namespace classic {

int nextWildStack(int wildStackStartIndex, const SymbolTables& tables, const SlotResult& result) {
    constexpr int lastReel = reelCount - 1;
    if (wildStackStartIndex == noWildStack) {
        const auto& window = result.IntResult;
        bool fullOfWilds = window.reels() >= reelCount && window.rows() >= 3;
        for (int row = 0; fullOfWilds && row < 3; ++row) {
            const int id = window.at(row, lastReel);
            fullOfWilds = tables.hasSymbol(id) && tables.symbol(id).isWild();
        }
        return fullOfWilds ? lastReel : noWildStack;
    }
    // Successive wins move a stack from 4 to 3, 2 and 1; a further win would reach reel 0, so the
    // stack ends.
    if (result.rewardMoney > 0 && wildStackStartIndex - 1 >= 1) return wildStackStartIndex - 1;
    return noWildStack;
}

bool wildsOnReelsTwoToFive(const SlotResult& result) {
    return std::ranges::all_of(std::array{1, 2, 3, 4}, [&](int reel) {
        return std::ranges::find(result.wildIndex, reel) != result.wildIndex.end();
    });
}

bool addWinningWildReels(std::vector<int>& wildReels, std::vector<int>& newWildReels,
                         const SlotResult& result, int reels) {
    newWildReels.clear();
    if (result.rewardMoney > 0)
        for (int reel : result.winWildIndex) {
            // Reels already held do not count as new, so a win through them alone ends the chain.
            if (std::ranges::find(wildReels, reel) != wildReels.end()) continue;
            newWildReels.push_back(reel);
            wildReels.push_back(reel);
        }
    // A chain that would hold every reel has nothing left to spin, so it ends here.
    if (newWildReels.empty() || int(wildReels.size()) >= reels) {
        wildReels.clear();
        newWildReels.clear();
        return false;
    }
    return true;
}

int heldWildAfterLanding(int held, bool freeSpins) {
    if (held == 0) return 1;
    // In free spins 1 becomes 2, then 3, and stays there. Only the last digit of `held` counts, so
    // 12 also becomes 3.
    return freeSpins ? std::min(held % 10 + 1, maxStickyMultiplier) : held;
}

bool holdLandedWilds(const SymbolTables& tables, const SymbolGrid& window, SymbolGrid& held, bool freeSpins) {
    bool added = false;
    for (int row = 0; row < window.rows(); ++row)
        for (int reel = 0; reel < window.reels(); ++reel) {
            const int id = window.at(row, reel);
            if (!tables.hasSymbol(id) || !tables.symbol(id).isWild()) continue;
            // Must be read before the next line makes the cell non-zero.
            added = added || held.at(row, reel) == 0;
            held.at(row, reel) = heldWildAfterLanding(held.at(row, reel), freeSpins);
        }
    return added;
}

} // namespace classic
