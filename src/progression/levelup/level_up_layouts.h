#pragma once

#include "engine/scene/world.h"

namespace progression {

// The level-up templates: the classic machine's (for its 1920 x 1080 canvas; usable at time scale
// 0), the roulette and baccarat tables', each carrying a LevelUpController, and the three-reel
// machine's "fire_cannon/Prefabs/LevelUpBg33" with a SlotUpgradeViewController. Each is a
// full-screen dimmed root, a holder that grows in, and the view on it.
inline constexpr const char* classicLevelUpTemplate = "LevelUp/Prefabs/LevelUpClassic";
inline constexpr const char* rouletteLevelUpTemplate = "LevelUp/Prefabs/LevelUpRoulette";
inline constexpr const char* baccaratLevelUpTemplate = "LevelUp/Prefabs/LevelUpBaccarat";

void registerLevelUpTemplates(engine::World& world);

} // namespace progression
