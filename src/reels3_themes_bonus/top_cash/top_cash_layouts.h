#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace reels3::top_cash {

// The gold line overlay over the centre row of the reels.
engine::Ref<engine::Node> buildLineOverlay(engine::Ref<engine::Node> parent);
// The cash frame round the reels: the logo, bank-note corners and the money lights that shine
// while the reels spin (`TopCashSceneDecoration`).
engine::Ref<engine::Node> buildTopCashMiddle(engine::Ref<engine::Node> parent);
// The amazing cash bonus: the look-up strip, the board of candidate items (one picture, material
// and sound each), the bank-note rows, the offer display, the take and try-again buttons and the
// bonus's sounds.
engine::Ref<engine::Node> buildAmazingCashBonus(engine::Ref<engine::Node> parent);

// Registers TopCash's templates and its role classes with the three-reel engine.
void registerTopCash(engine::World& world);

} // namespace reels3::top_cash
