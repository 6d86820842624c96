#pragma once

#include "engine/core/random.h"

#include <array>
#include <vector>

namespace reels3 {

// What one reel rolls through and where it rests, for one spin.
struct ReelResult {
    // Symbol ids in the order they enter from the top, ghosts included; the last three are the window.
    std::vector<int> LineResultList;
    // The same without ghosts: the symbols actually fed into the tiles.
    std::vector<int> physicLineResult;
    // The resting window: top, centre, bottom.
    std::array<int, 3> OutCome{};
};

// The window of a reel stopped at strip position `stop`: the positions above, at and below it,
// wrapping round the strip (stop 0 shows the strip's last position on top).
std::array<int, 3> windowAt(const std::vector<int>& strip, int stop);

// The roll of one reel that stops at `stop` after passing `count` strip positions (count >= 3).
ReelResult buildReelResult(const std::vector<int>& strip, int stop, int count, int ghostIdx);

// A stop drawn from a reel's weighted stop list (each position repeated as often as its weight).
int drawStop(const std::vector<int>& stopList, engine::Random& random);

// The window of all three reels of one spin without anticipation, drawn as the game draws it:
// by reel, then row. This is what the odds tool enumerates.
std::vector<std::vector<int>> drawWindow(const std::vector<std::vector<int>>& strips,
                                         const std::vector<std::vector<int>>& stopLists,
                                         engine::Random& random);

// Roll speed that brings the reel to its stop in `duration`: the rest of the current step from y,
// n - 1 full steps from S to E and the final glide from S to the rest position (0 when the centre
// rests on a ghost, else E).
float rollSpeed(float y, float S, float E, int n, bool centreIsGhost, float duration);

// The feed index after a quick stop: a reel with more than two symbols still to feed jumps to its
// last three, which arrive sharp; an anticipating reel is never shortened.
int quickStopIndex(int currentMoveIndex, int n, bool anticipating);

} // namespace reels3
