#pragma once

#include "engine/scene/world.h"

namespace commerce {

// A screen of the store alone, in the lobby's look: the coin counter, the BUY button that opens the
// store page, the SALE button while a sale window is open, and the small coin pack. It lets the
// store be played and pictured before a lobby places its buttons (`slots --scene store_front`).
inline constexpr const char* storeFrontScene = "store_front";

void registerStoreFront(engine::World& world);

} // namespace commerce
