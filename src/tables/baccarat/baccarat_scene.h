#pragma once

#include "engine/scene/world.h"

namespace tables {

// The baccarat table scene, "baccarat": the felt with the shoe and the two card areas, five bet
// areas, the chip panel with the deal and clean-or-repeat buttons, the score-road preview and the
// road view, the table's messages, a top bar with the way back to the lobby, and the loading page.
inline constexpr const char* baccaratScene = "baccarat";

// Templates the table makes its chips, cards and result banner from.
inline constexpr const char* baccaratChipTemplate = "Baccarat/templates/chip";
inline constexpr const char* baccaratCardTemplate = "Baccarat/templates/card";
inline constexpr const char* baccaratResultTemplate = "Baccarat/templates/result";

void registerBaccarat(engine::World& world);
void buildBaccaratScene(engine::World& world);

} // namespace tables
