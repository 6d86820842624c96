#pragma once

#include "engine/scene/world.h"

namespace commerce {

// Registers the templates of the offers the machines open: the multiplier wheel, the rewarded-video
// views and the out-of-coins popup.
void registerOfferViews(engine::World& world);

} // namespace commerce
