#pragma once

#include "engine/scene/world.h"

namespace classic {

// The scene every classic five-reel machine plays in. Which machine it shows is the scene type the
// scene switcher holds; the scene's view controller dresses it for that machine when it wakes.
inline constexpr const char* classicSceneName = "slots_new_style";

// Builds the scene into the world: the machine's background, the five reels in their frame, the top
// bar with the way back to the lobby, the bet and win bar with the spin button, the loading page, and
// the scene objects "slotMachine", "Player", "betManager", "GameSetting" and "jackpot".
void buildSlotsNewStyle(engine::World& world);

void registerSlotsNewStyle(engine::World& world);

} // namespace classic
