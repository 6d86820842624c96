#pragma once

#include "engine/scene/world.h"

namespace reels3::triple_double_heart {

// Adds TripleDoubleHeart's role classes to the engine's tables for its scene name, and its templates
// (the free-spin bar and the payline pictures) to the world (from the catalogue).
void addTripleDoubleHeartRoles();
void registerTripleDoubleHeartTemplates(engine::World& world);

} // namespace reels3::triple_double_heart
