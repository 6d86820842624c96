#pragma once

#include "engine/scene/world.h"

#include <string_view>

namespace tables {

// The tables' effects.
inline constexpr const char* chipDropSound = "sounds/sfx/chip_drop";
inline constexpr const char* cardDealSound = "sounds/sfx/card_deal";
inline constexpr const char* cardFlipSound = "sounds/sfx/card_flip";
inline constexpr const char* payoutSound = "sounds/sfx/coin_collect";

// Plays one of the table's effects once over whatever plays, through the audio source of the
// scene's "GameController", when the player has sound on.
void playTableSound(engine::World& world, std::string_view clipPath);

} // namespace tables
