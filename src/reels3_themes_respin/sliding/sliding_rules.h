#pragma once

#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/machine_config.h"

#include <array>
#include <vector>

namespace reels3::sliding {

// The three sliding machines move a symbol of a reel's top or bottom row into its centre after the
// reels stop and before the window is scored. What moves is decided here, from the window alone, so
// the reels, the odds sheet and the tests share one decision.
enum class SlideMove { Stay, Down, Up };
using SlidePlan = std::array<SlideMove, 3>;
// A window by reel, then row (0 top, 1 centre, 2 bottom).
using Window = std::vector<std::vector<int>>;

bool anySlide(const SlidePlan& plan);

// A seven of SlidingDiamond: type "normal" with the one category "seven".
bool isPlainSeven(const SymbolEntity& symbol);
// The wilds of all three (type "wild" with the one category "wild", `isPureWild`) and the sevens of
// the other two ("seven" among the categories of a "normal" symbol, `isSeven`) are the respin
// machines' shared tests (respin_theme_support.h).

// SlidingDiamond's nudges: a reel whose top symbol has the category "down" rolls it down, else one
// whose bottom symbol has "up" rolls it up.
SlidePlan diamondNudges(const std::vector<SymbolEntity>& symbols, const Window& window);
// Sliding777Respin's wild slides. The reels are scanned from the left: a reel with wilds on both its
// top and bottom rows ends the scan with no slide at all; the first reel with one of them starts the
// slide. Then every reel with a top wild slides it down, and every other one with a bottom wild up.
SlidePlan respinWildSlides(const std::vector<SymbolEntity>& symbols, const Window& window);
// TripleDoublePaySliding's wild slides: every reel with a top wild slides it down, every other one
// with a bottom wild slides it up.
SlidePlan payWildSlides(const std::vector<SymbolEntity>& symbols, const Window& window);

// The window the slides leave: a slid reel's centre takes the moved symbol; with `ghostsAround` its
// top and bottom become the ghost, otherwise they keep their symbols.
Window applySlides(Window window, const SlidePlan& plan, bool ghostsAround, int ghostIdx);

} // namespace reels3::sliding
