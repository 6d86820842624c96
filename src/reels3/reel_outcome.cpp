/*
 * Turns strip positions into what a reel rolls through and shows, and works out the roll's speed
 * and quick stop. Strip reads go through one wrapping lookup, so a stop near either end needs no
 * special case; strips must not be empty.
 */
#include "reels3/reel_outcome.h"

#include <algorithm>
#include <cmath>

namespace reels3 {

namespace {

// The remainder of a negative number is negative or zero in C++, so the size is added before a
// second remainder: on a strip of 10, position -1 gives -1, then 9.
int at(const std::vector<int>& strip, long long position) {
    const auto size = static_cast<long long>(strip.size());
    return strip[static_cast<std::size_t>(((position % size) + size) % size)];
}

} // namespace

std::array<int, 3> windowAt(const std::vector<int>& strip, int stop) {
    return {at(strip, stop - 1), at(strip, stop), at(strip, stop + 1)};
}

ReelResult buildReelResult(const std::vector<int>& strip, int stop, int count, int ghostIdx) {
    ReelResult result;
    count = std::max(count, 3);
    // list[i] = strip[stop - 1 + i]: list[0] is above the stop, list[1] the stop; the roll feeds it
    // backwards, so the window comes last.
    for (int i = count - 1; i >= 0; --i)
        result.LineResultList.push_back(at(strip, static_cast<long long>(stop) - 1 + i));
    for (int id : result.LineResultList)
        if (id != ghostIdx) result.physicLineResult.push_back(id);
    // Top to bottom, the reverse of the last three list entries: for stop 5 and count 4 the list
    // holds positions 7, 6, 5, 4 and the window 4, 5, 6.
    result.OutCome = windowAt(strip, stop);
    return result;
}

int drawStop(const std::vector<int>& stopList, engine::Random& random) {
    if (stopList.empty()) return 0;
    return stopList[static_cast<std::size_t>(random.range(0, static_cast<int>(stopList.size())))];
}

std::vector<std::vector<int>> drawWindow(const std::vector<std::vector<int>>& strips,
                                         const std::vector<std::vector<int>>& stopLists,
                                         engine::Random& random) {
    std::vector<std::vector<int>> window;
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        const auto cells = windowAt(strips[reel], drawStop(stopLists[reel], random));
        window.emplace_back(cells.begin(), cells.end());
    }
    return window;
}

// With y 40, S 100, E -20 and n 3 the travel is 60 + 240 + 120 = 420, or 400 when a ghost rests in
// the centre. A duration of 0 returns the travel itself.
float rollSpeed(float y, float S, float E, int n, bool centreIsGhost, float duration) {
    const float F = centreIsGhost ? 0.f : E;
    const float travel = std::fabs(y - E) + std::fabs(S - E) * static_cast<float>(n - 1) + std::fabs(S - F);
    return duration > 0 ? travel / duration : travel;
}

// With n 10, index 4 jumps to 7, while index 7 has three left and stays.
int quickStopIndex(int currentMoveIndex, int n, bool anticipating) {
    if (anticipating || n - currentMoveIndex <= 3) return currentMoveIndex;
    return n - 3;
}

} // namespace reels3
