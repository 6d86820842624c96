#pragma once

#include <vector>

namespace classic {

// What the second classic machine's free-spin choice (`Bonus2UIScript`) shares with the developer
// steering of that machine: the line multipliers the player chose, one per wild count, and the wilds
// the steering counted in the last grid it scored in the bonus. Nothing of the live machine counts
// wilds, so `count` stays 0 in play and the screen shows no wild indicator.
struct SlotTwoWilds {
    static inline int count = 0;
    static inline std::vector<int> multiples;
};

} // namespace classic
