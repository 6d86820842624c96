/*
 * Chooses each reel's strip from the state of the spin, draws a stop on it and reads the window
 * from there. `drawStops` and `windowForStops` both go through `stripFor`, so they need the same
 * set and flags; otherwise a stop drawn on one strip is read on another.
 */
#include "classic/rules/reel_draw.h"

#include <algorithm>

namespace classic {

// The returned reference points into `set`, which must outlive its use.
const std::vector<int>& stripFor(const SpinData& set, int reel, bool inFreeSpins, bool respinOn) {
    const auto r = static_cast<std::size_t>(reel);
    const std::vector<int>* strip = &set.baseWheel[r];
    if (respinOn) {
        if (set.hasWildStreakWheel())
            strip = &set.wildStreakWheel[r];
        else if (set.hasRespinWheel())
            strip = &set.respinWheel[r];
    }
    // Comes after the respin choice because it overrides it; a set without free-spin strips keeps
    // the strip chosen above.
    if (inFreeSpins && set.hasFreeWheel()) {
        strip = &set.freeWheel[r];
        if (respinOn && set.hasWildStreakWheel()) strip = &set.respinWheel[r];
    }
    return *strip;
}

int drawStop(const std::vector<int>& strip, engine::Random& random) {
    return random.range(0, static_cast<int>(strip.size()));
}

std::vector<int> reelWindow(const std::vector<int>& strip, int stop, int windowHeight) {
    std::vector<int> shown;
    // A negative height would turn into a huge size in the cast.
    shown.reserve(static_cast<std::size_t>(std::max(windowHeight, 0)));
    const auto length = strip.size();
    // A stop of 18 on a strip of 20 shows entries 18, 19 and 0 in three rows.
    for (int row = 0; row < windowHeight; ++row)
        shown.push_back(strip[(static_cast<std::size_t>(stop) + static_cast<std::size_t>(row)) % length]);
    return shown;
}

SymbolGrid windowForStops(const SpinData& set, const std::array<int, reelCount>& stops, int windowHeight,
                          bool inFreeSpins, bool respinOn) {
    SymbolGrid window(windowHeight, reelCount);
    for (int reel = 0; reel < reelCount; ++reel) {
        const auto shown = reelWindow(stripFor(set, reel, inFreeSpins, respinOn),
                                      stops[static_cast<std::size_t>(reel)], windowHeight);
        for (int row = 0; row < windowHeight; ++row)
            window.at(row, reel) = shown[static_cast<std::size_t>(row)];
    }
    return window;
}

std::array<int, reelCount> drawStops(const SpinData& set, bool inFreeSpins, bool respinOn,
                                     engine::Random& random) {
    std::array<int, reelCount> stops{};
    for (int reel = 0; reel < reelCount; ++reel)
        stops[static_cast<std::size_t>(reel)] = drawStop(stripFor(set, reel, inFreeSpins, respinOn), random);
    return stops;
}

} // namespace classic
