/*
 * Decides which reels slide and builds the window that results. A rule reads the window and
 * returns one move per reel, and applySlides then carries the plan out on its own copy. Keeping
 * the two steps apart lets a caller test or animate a plan without changing the window. Missing
 * reels, short reels and unknown symbol ids count as no match.
 */
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include <algorithm>

namespace reels3::sliding {

namespace {

// Stricter than hasCategory: a symbol with "seven" and a second category fails.
bool onlyCategory(const SymbolEntity& symbol, std::string_view word) {
    return symbol.category.size() == 1 && symbol.category.front() == word;
}

bool rowHas(const std::vector<SymbolEntity>& symbols, const Window& window, std::size_t reel, std::size_t row,
            bool (*test)(const SymbolEntity&)) {
    if (reel >= window.size() || row >= window[reel].size()) return false;
    const SymbolEntity* symbol = symbolOf(symbols, window[reel][row]);
    return symbol && test(*symbol);
}

bool rowHasCategory(const std::vector<SymbolEntity>& symbols, const Window& window, std::size_t reel,
                    std::size_t row, std::string_view word) {
    if (reel >= window.size() || row >= window[reel].size()) return false;
    const SymbolEntity* symbol = symbolOf(symbols, window[reel][row]);
    return symbol && symbol->hasCategory(word);
}

// Top wilds slide down, else bottom wilds slide up, reel by reel.
SlidePlan wildSlides(const std::vector<SymbolEntity>& symbols, const Window& window) {
    SlidePlan plan{};
    // The top row is tested first, so a reel with wilds at both ends slides down.
    for (std::size_t reel = 0; reel < plan.size(); ++reel)
        plan[reel] = rowHas(symbols, window, reel, 0, &isPureWild)   ? SlideMove::Down
                     : rowHas(symbols, window, reel, 2, &isPureWild) ? SlideMove::Up
                                                                     : SlideMove::Stay;
    return plan;
}

} // namespace

bool anySlide(const SlidePlan& plan) {
    return std::any_of(plan.begin(), plan.end(), [](SlideMove move) { return move != SlideMove::Stay; });
}

bool isPlainSeven(const SymbolEntity& symbol) {
    return symbol.type == "normal" && onlyCategory(symbol, "seven");
}

SlidePlan diamondNudges(const std::vector<SymbolEntity>& symbols, const Window& window) {
    SlidePlan plan{};
    for (std::size_t reel = 0; reel < plan.size(); ++reel)
        plan[reel] = rowHasCategory(symbols, window, reel, 0, "down") ? SlideMove::Down
                     : rowHasCategory(symbols, window, reel, 2, "up") ? SlideMove::Up
                                                                      : SlideMove::Stay;
    return plan;
}

SlidePlan respinWildSlides(const std::vector<SymbolEntity>& symbols, const Window& window) {
    for (std::size_t reel = 0; reel < 3; ++reel) {
        const bool top = rowHas(symbols, window, reel, 0, &isPureWild);
        const bool bottom = rowHas(symbols, window, reel, 2, &isPureWild);
        // This stops the slide only if no reel further left has a wild at one end. Wilds at both
        // ends of reel 0 give no slide; a top wild on reel 0 and wilds at both ends of reel 2
        // slide both reels down, since the scan ended at reel 0.
        if (top && bottom) return {};
        if (top || bottom) return wildSlides(symbols, window);
    }
    return {};
}

SlidePlan payWildSlides(const std::vector<SymbolEntity>& symbols, const Window& window) {
    return wildSlides(symbols, window);
}

Window applySlides(Window window, const SlidePlan& plan, bool ghostsAround, int ghostIdx) {
    for (std::size_t reel = 0; reel < plan.size() && reel < window.size(); ++reel) {
        auto& rows = window[reel];
        if (plan[reel] == SlideMove::Stay || rows.size() < 3) continue;
        // The centre is filled before the ghosts are written, or it would receive a ghost. Rows
        // {5, 2, 3} moving down with ghost 9 become {9, 5, 9}, or {5, 5, 3} without ghosts.
        rows[1] = plan[reel] == SlideMove::Down ? rows[0] : rows[2];
        if (ghostsAround) rows[0] = rows[2] = ghostIdx;
    }
    return window;
}

} // namespace reels3::sliding
