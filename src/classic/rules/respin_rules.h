#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"

#include <vector>

namespace classic {

// The respin decisions of the two respin machines as rules of a result, shared by the machine's
// respin decision and the odds tools.

// The wild stack's start when there is none.
inline constexpr int noWildStack = 5;
// A held wild multiplies by at most this in free spins.
inline constexpr int maxStickyMultiplier = 3;

// The wild-stack machine's base game: where the stack starts after this result. Without a stack, a
// fifth reel of three wilds starts one at reel 4; with one, a win moves it a reel to the left as long
// as a reel is left to spin. Any other result ends it (`noWildStack`). A respin follows unless it ends.
int nextWildStack(int wildStackStartIndex, const SymbolTables& tables, const SlotResult& result);

// The held-wild machine's base game: a respin starts when reels 2 to 5 all show or hold a wild.
bool wildsOnReelsTwoToFive(const SlotResult& result);

// The wild-stack machine's free spins: a winning result adds the reels whose wilds took part to the
// reels held as wild (`wildReels`, the reels added go to `newWildReels`). A respin follows when it
// added one and a reel is left to spin; otherwise both lists are emptied.
bool addWinningWildReels(std::vector<int>& wildReels, std::vector<int>& newWildReels,
                         const SlotResult& result, int reels);

// A held wild's multiplier after a wild lands on its cell: a new one holds 1; in free spins a held one
// grows by one up to `maxStickyMultiplier`; otherwise it stays.
int heldWildAfterLanding(int held, bool freeSpins);

// Holds every wild the window shows in `held` (a grid of the window's shape), each by
// `heldWildAfterLanding`; true when one was not held before. The sticky wilds of the reels follow the
// same rule, so the machine knows the table it will score with as soon as the window is drawn.
bool holdLandedWilds(const SymbolTables& tables, const SymbolGrid& window, SymbolGrid& held, bool freeSpins);

} // namespace classic
