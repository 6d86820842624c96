#pragma once

#include "commerce/offers/continuation.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <string>

namespace commerce {

class DoublePlayerBonusRewardVideoView;

inline constexpr const char* doubleWinViewTemplate = "prefab/game/DoubleYourBonusRewardVideoView";
inline constexpr const char* launchChestTemplate = "prefab/home/LanchBonusRewardVideoView";

// The double-your-win view: a sheet that takes every tap, the screen with its play mark, the amount
// a video adds, WATCH and NO, THANKS.
engine::Ref<engine::Node> buildDoubleWinView(engine::Ref<engine::Node> parent);
// The launch chest: the same look, for 1000 coins.
engine::Ref<engine::Node> buildLaunchChest(engine::Ref<engine::Node> parent);
// A rewarded-video button for a scene, reporting under `where`.
engine::Ref<engine::Node> buildRewardVideoButton(engine::Ref<engine::Node> parent, std::string where);

// What a machine's double-window hook does: the view under `canvas` for the placement "double_win",
// with the chain's step holding the continuation and, for a watched video, paying `win` once more.
engine::Ref<DoublePlayerBonusRewardVideoView> showDoubleWindow(engine::Ref<engine::Node> canvas,
                                                               int indexAtActions,
                                                               Continuation::Function next, std::int64_t win);

void registerRewardVideoTemplates(engine::World& world);

} // namespace commerce
