#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tables {

// A bet area of the roulette board, beside a trigger box collider: its kind ("AllNumber", "0",
// "00", "000", "red", "black", "even", "odd", "continue" or "dengcha") and, for the last two, the
// first and last number index it spans. The chips do the work when they touch it.
class BetAreaCollider : public engine::Component {
public:
    std::string numberRange;
    int min = 0;
    int max = 0;
};

} // namespace tables
