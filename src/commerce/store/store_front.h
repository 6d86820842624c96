#pragma once

#include "engine/scene/world.h"

namespace commerce {

// A screen of the store alone, in the lobby's look: the coin counter, the BUY button that opens the
// store page, the SALE button while a sale window is open, the small coin pack, the multiplier wheel,
// the double-win view, the rewarded-video button and the offer wall. It lets the offers be played
// and pictured without a machine to win in (`slots --scene store_front`).
inline constexpr const char* storeFrontScene = "store_front";

void registerStoreFront(engine::World& world);

} // namespace commerce
