#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace devtools {

// A prototype of a bouncing reel roll: the reels rise a little, fall and wrap round with fresh
// symbols for `circles` rounds, dip below their place and settle back on it.
class TestNewRolling : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> reels;
    bool daole = true;
    bool startAnimate = false;
    float speed = 0;
    std::vector<float> originY;
    std::vector<int> eachRounds;
    std::vector<int> eachCircle;
    int circles = 0;

    // Starts a roll of j + 6 rounds.
    void hehe(int j);

protected:
    void onUpdate() override;
};

} // namespace devtools
