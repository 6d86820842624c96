#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/symbol_grid.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace classic {

// The won paylines to draw, in the order they were won: each line's rows by reel (0 the top row),
// and the cells of each one's paying run.
using WonPaylines = std::vector<std::array<int, reelCount>>;
using WonTiles = std::vector<std::vector<Cell>>;

// The base of the three won-payline displays (oval segments, particle lines, pipes), a component of
// "Canvas/SloViewObject/paylinePanel" that draws in that panel's rectangle. The payline control
// drives it in two phases: every won line at once, then one line after another.
class GUIPaylineAnimation : public engine::Component {
public:
    int windowHeight = 3;
    int windowWidth = 5;

    virtual void SetWindowInfo(int height, int width) {
        windowHeight = height;
        windowWidth = width;
    }
    virtual void ShowAllPaylines() {}
    // Shows the line at this position of the display's own list (0 the first won line) and hides the
    // one shown before.
    virtual void ShowSinglePaylineAt(int /*paylineIndex*/) {}
    virtual void HideAllPaylines() {}
    // Removes everything the display built and forgets the line shown.
    virtual void Clear() {}

    // The all-lines phase of this display: build and show every won line at once.
    virtual void presentAllLines(const WonPaylines& /*paylines*/, const WonTiles& /*tiles*/) {
        ShowAllPaylines();
    }
    // Builds the per-line displays before the cycle starts.
    virtual void prepareEachLine(const WonPaylines& /*paylines*/, const WonTiles& /*tiles*/) {}
    // Runs before each line of the cycle is shown (the particle display dims every symbol).
    virtual void beforeEachLine() {}
};

} // namespace classic
