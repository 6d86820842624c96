#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>

namespace reels3 {

// The bulbs the bonus machines hang round their reels. `bulb(k)` names the sprite of bulb k.
struct BulbRow {
    std::function<std::string(int k)> bulb;
    int count = 8;
    float size = 20;
};

// Racing lights in columns at x = ±`x` (a `RacingLightController` on `root`): each column's bulbs,
// from `topY` down by `step`, chase while the reels spin.
void addRacingLights(engine::Ref<engine::Node> root, const BulbRow& bulbs, float x, float topY, float step);
// A row of bulbs from `firstX` by `step` at height `y` that chase after every win (`ImageBlinking`).
void addWinBlinking(engine::Ref<engine::Node> root, const BulbRow& bulbs, float firstX, float step, float y);

} // namespace reels3
