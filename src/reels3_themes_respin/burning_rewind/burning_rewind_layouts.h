#pragma once

#include "engine/scene/world.h"

namespace reels3::burning_rewind {

// The rewind's templates (the five fire effects, the tips panel, the wild burst and the resting
// flame) and BurningRewind's roles in the engine's tables.
void registerBurningRewind(engine::World& world);

} // namespace reels3::burning_rewind
