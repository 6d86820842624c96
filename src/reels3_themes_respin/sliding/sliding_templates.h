#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

#include <string_view>

namespace reels3::sliding {

// The templates the sliding machines build from their own art.

// A roll's arrow: shown on activation, it flashes in, drifts along the roll and fades out by itself,
// so it can be activated again for the next roll.
engine::Ref<engine::Node> buildSlidingArrow(engine::Ref<engine::Node> parent, std::string_view sprite);
// A pay animation over a winning wild: its picture pulses and glows until it is deactivated.
engine::Ref<engine::Node> buildPayAnimation(engine::Ref<engine::Node> parent, std::string_view name,
                                            std::string_view sprite);
// A still picture of the given size.
engine::Ref<engine::Node> buildPicture(engine::Ref<engine::Node> parent, std::string_view name,
                                       std::string_view sprite, engine::Vec2 size);
// Two columns of chasing bulbs beside the reels.
engine::Ref<engine::Node> buildSideLights(engine::Ref<engine::Node> parent, std::string_view bulbSprite);

} // namespace reels3::sliding
