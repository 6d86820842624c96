#pragma once

#include <array>
#include <vector>

namespace devtools {

// Five reel strips of symbol ids.
using SteeringStrips = std::array<std::vector<int>, 5>;

// The steering's own reel strips: free spins, base play, and a set rich in wilds for the large-win
// modes. Each strip is a fixed sequence; no first reel holds a wild.
class ReelImageController {
public:
    ReelImageController() = delete;

    static const SteeringStrips& FreeReels();
    static const SteeringStrips& ReelStrips();
    static const SteeringStrips& HuuugeWinReels();
};

} // namespace devtools
