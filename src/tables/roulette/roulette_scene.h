#pragma once

#include "engine/scene/world.h"

namespace tables {

// The roulette table scene, "roulette": the felt with the printed layout and its bet areas, the
// number lights and win lights, the strip of past results, the chip panel with the spin and
// clean-or-repeat buttons, the table's messages, the wheel panel, a top bar with the way back to
// the lobby, and the loading page.
inline constexpr const char* rouletteScene = "roulette";

// Templates the table makes its chips, win stacks, win labels and strip entries from.
inline constexpr const char* rouletteChipTemplate = "Roulette/templates/chip";
inline constexpr const char* rouletteStackChipTemplate = "Roulette/templates/stack_chip";
inline constexpr const char* rouletteWinLabelTemplate = "Roulette/templates/win_label";
inline constexpr const char* rouletteNumberTemplate = "Roulette/templates/number";

void registerRoulette(engine::World& world);
void buildRouletteScene(engine::World& world);

} // namespace tables
