#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/symbol_grid.h"
#include "engine/core/random.h"

#include <array>
#include <vector>

namespace classic {

// How the five reels of a classic machine choose what they show: each reel stops at a uniformly
// random position of its strip and shows that entry on the top row and the next ones below it,
// wrapping at the end of the strip. The reels draw in order 0..4.

// The strip reel `reel` turns on: the base strip; in respins the wild-streak strip when the set has
// one, else its respin strip; in free spins the free-spin strip, or the respin strip of a wild-streak
// set when a respin runs inside free spins.
const std::vector<int>& stripFor(const SpinData& set, int reel, bool inFreeSpins, bool respinOn);

// A stop position on a strip.
int drawStop(const std::vector<int>& strip, engine::Random& random);

// The symbols reel `reel` shows from the top row down when stopped at `stop`.
std::vector<int> reelWindow(const std::vector<int>& strip, int stop, int windowHeight);

// The window the five reels show for the given stops.
SymbolGrid windowForStops(const SpinData& set, const std::array<int, reelCount>& stops, int windowHeight,
                          bool inFreeSpins, bool respinOn);

// Draws the stops of all five reels and returns them.
std::array<int, reelCount> drawStops(const SpinData& set, bool inFreeSpins, bool respinOn,
                                     engine::Random& random);

} // namespace classic
