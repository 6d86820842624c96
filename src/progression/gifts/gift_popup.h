#pragma once

#include <string>

namespace progression {

// The chink of coins paid outside the machines.
inline constexpr const char* coinsSound = "cash";

// Shows the reward popup of the scene's "Canvas" (its CanvasScript) with an amount already paid and
// the analytics place of the gift. Nothing shows when the scene has no popup.
void showRewardPopup(int amount, const std::string& where);

} // namespace progression
