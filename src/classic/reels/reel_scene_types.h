#pragma once

#include "classic/rules/reel_plan.h"

namespace classic {

// Scene types whose reels behave differently: larger cells, native-size symbols.
inline constexpr int oceanWorldSceneType = 1;
inline constexpr int luckyAndWinnieSceneType = 9;

// The classic machine being played (1 to 9), or 0 outside the classic machines.
int currentSceneType();

} // namespace classic
