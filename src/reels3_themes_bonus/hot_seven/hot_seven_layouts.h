#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace reels3::hot_seven {

// The side lights around HotSeven's reels: bulb rows above and below with their `SlotFrameHalo`,
// and the racing lights that run while the reels spin.
engine::Ref<engine::Node> buildSideLight(engine::Ref<engine::Node> parent);
// The lucky wheel over the machine: a dimmed sheet, the opening flash, the wheel of 20 segments
// with its pointer and ball, the spin button, the titles and the coins, and the four sounds.
engine::Ref<engine::Node> buildLuckyWheel(engine::Ref<engine::Node> parent);

// Registers HotSeven's templates and its role classes with the three-reel engine.
void registerHotSeven(engine::World& world);

} // namespace reels3::hot_seven
