#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace reels3::lucky_wild {

// The name of LuckyWild's package, as the lobby downloads it and the scene table's "bundleID" names it.
inline constexpr const char* packageName = "luckywild";

// The racing lights round LuckyWild's reels: bulb columns on both sides and rows above and below,
// chasing while the reels spin.
engine::Ref<engine::Node> buildRacingLight(engine::Ref<engine::Node> parent);

// Registers LuckyWild's templates (the package's tips and black frame among them) and its role
// classes with the three-reel engine.
void registerLuckyWild(engine::World& world);

} // namespace reels3::lucky_wild
