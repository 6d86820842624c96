#pragma once

#include "engine/scene/node.h"

#include <string>

namespace commerce {

// The two ways to free coins a screen offers side by side: the rewarded-video button (shown only
// while a video is ready, reporting under `where`) and the offer wall's FREE OFFERS button.
struct FreeCoinButtons {
    engine::Ref<engine::Node> video;
    engine::Ref<engine::Node> offerWall;
};

// Both under `parent`, centred on its bottom edge at `offset`.
FreeCoinButtons buildFreeCoinButtons(engine::Ref<engine::Node> parent, std::string where,
                                     engine::Vec2 offset);

// The lobby's pair, as shortcuts on its bottom bar between the mail and the gift.
FreeCoinButtons placeLobbyFreeCoinButtons(engine::Ref<engine::Node> bottomBar);

} // namespace commerce
