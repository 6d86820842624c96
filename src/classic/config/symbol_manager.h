#pragma once

#include "classic/config/symbol_tables.h"
#include "engine/core/result.h"
#include "frame/mono_singletion.h"

#include <string>
#include <string_view>

namespace classic {

// A machine's tables and the set of one index among them.
struct MachineTables {
    SymbolTables tables;
    SpinData set;
    int setIndex = 0;
};

// Reads the named machine's tables as a visit does (the downloaded copy first, then the built-in one)
// with the set of the strategy's index, clamped into the sets the file has, without loading them for
// play.
engine::Result<MachineTables> readMachineTables(std::string_view sceneName, int strategyIndex);

// Holds the tables of the classic machine being played: symbols and pay rows, paylines, reel-strip
// sets, free-spin tables and the window. A service on the root node, so it lives for the whole run;
// every classic scene start loads its own machine over the previous one.
class SymbolManager : public frame::MonoSingletion<SymbolManager> {
public:
    SymbolTables tables;
    // The set this visit plays throughout: base, free-spin and respin strips of one entry.
    SpinData selectedWheel;
    // Its index among the tables' sets.
    int selectedSetIndex = 0;
    // The scene name whose tables are loaded; empty when none loaded.
    std::string loadedScene;

    // Loads the named machine ("magic paradise", "pirate"...). The downloaded copy in the data folder
    // ("<scene name>_online.json") wins when it parses and passes every check; a copy that fails is
    // deleted, so the next launch fetches it again, and the built-in "json/<scene name>" is used.
    // The day's set comes from the RTP strategy, clamped into the sets the file has. False (and
    // logged) only when even the built-in copy is unusable; the tables are then empty.
    bool fetchSymbolDataForScene(std::string_view sceneName);

    // Loads from a document's text; the same checks and set choice as above. For tools and tests.
    bool loadFromText(std::string_view text, std::string_view sceneName, int strategyIndex);

    bool loaded() const { return !loadedScene.empty(); }
};

} // namespace classic
