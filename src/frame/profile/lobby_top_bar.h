#pragma once

#include "engine/scene/node.h"
#include "frame/profile/top_bar_controller.h"

namespace frame {

// The lobby's profile bar along the top of a canvas: the coin counter on the left, the level star
// and the experience bar on the right, with room between them and at the far right for the shop
// and settings buttons. It is "TopBar", with the coin at "TopBar/GameTop/Coins/Image" and a
// "TopBar/GameTop/Coins/WaveParent" for the ripples of coins that fly to it.
struct LobbyTopBarParts {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Node> gameTop; // the bar's content area, for the buttons a screen adds
    engine::Ref<TopBarController> controller;
};

// Room the top bar leaves at its right end, for the settings button.
inline constexpr float lobbyTopBarRightRoom = 112;
inline constexpr float lobbyTopBarHeight = 64;

LobbyTopBarParts buildLobbyTopBar(engine::Ref<engine::Node> canvas);

// The experience bar alone, `size` being its track: what the top bar uses, for other bars too.
engine::Ref<LevelSweapLight> buildExperienceBar(engine::Ref<engine::Node> parent, engine::Vec2 size);

} // namespace frame
