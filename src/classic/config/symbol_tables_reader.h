#pragma once

#include "classic/config/symbol_tables.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace classic {

// The scene name of the one machine whose sets carry the pick bonus instead of free spins.
inline constexpr std::string_view pirateSceneName = "pirate";

// Reads a classic machine's configuration document into its tables.
//
// A missing number reads as 0 and a missing array as empty, but a document that would break the
// machine is refused with the reason: no symbols, a symbol whose id is not its position, a pay row
// longer than 6, no scatter, a payline that is not one row index per reel or names a row outside the
// window, no reel-strip set, a window that is not five reels wide,
// and (outside the pirate machine) free-spin tables of other than 6 entries or a maximum below the
// largest award. The strips themselves are checked for the set a visit plays (`checkChosenSet`).
engine::Result<SymbolTables> readSymbolTables(const nlohmann::json& document, std::string_view sceneName);

// Checks the strips of the set a visit plays: five of each kind it has, every strip at least as long
// as the window is high and every entry a symbol id of the machine.
engine::Result<void> checkChosenSet(const SymbolTables& tables, const SpinData& set);

// The set to play for the strategy's index: clamped into the sets the file has.
int chosenSetIndex(int strategyIndex, int setCount);

// Fills one set per entry of "allWheels". The kind of every set follows the number of keys of the
// first entry's "wheels" object (more than 3: wild-streak respin sets, 3: respin sets, fewer:
// free-spin sets); the pirate machine's sets carry the pick bonus instead.
engine::Result<std::vector<SpinData>> SetWheel(const nlohmann::json& entries, std::string_view sceneName);
// Reads "wheels".key of one entry as five strips; a failure when it is not five arrays. `SetWheel`
// then leaves that set's strips empty, which the check of the chosen set refuses.
engine::Result<ReelStrips> GetSubWheel(const nlohmann::json& entry, std::string_view key);

} // namespace classic
