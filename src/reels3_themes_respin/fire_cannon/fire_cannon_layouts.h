#pragma once

#include "engine/scene/world.h"

namespace reels3::fire_cannon {

// The cannon feature's templates (the five effects and the tips panel) and FireCannon's roles in the
// engine's tables.
void registerFireCannon(engine::World& world);

} // namespace reels3::fire_cannon
