#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace reels3::super_combo_respin {

// The multiplier bar over the reels: a plaque with the five icons x1 to x5, each with its own
// brightness material, flash, background, payout effect and the arrow leading on to the next.
engine::Ref<engine::Node> buildWinProgress(engine::Ref<engine::Node> parent);

// Registers SuperComboRespin's templates and its role classes with the three-reel engine.
void registerSuperComboRespin(engine::World& world);

} // namespace reels3::super_combo_respin
