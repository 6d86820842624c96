#pragma once

#include "engine/scene/world.h"

namespace commerce {

class OutOfMoneyView;

// The three-reel machine's out-of-coins popup template: the message, STORE, WATCH VIDEO and close.
inline constexpr const char* outOfMoneyPopupTemplate = "fire_cannon/Prefabs/OutofMoneyPanel";

engine::Ref<engine::Node> buildOutOfMoneyPopup(engine::Ref<engine::Node> parent);

// What the three-reel machine does when a spin is refused: the popup under "Canvas" through the
// popup presenter, built once per scene and shown again afterwards.
engine::Ref<engine::Node> showOutOfMoneyPopup();

// The out-of-coins panel a classic machine or table scene places under its canvas, built inactive,
// with the inactive store page it hands over to. The scene shows `panel` when a bet is refused.
struct OutOfMoneyPanelParts {
    engine::Ref<engine::Node> panel;
    engine::Ref<OutOfMoneyView> view;
    engine::Ref<engine::Node> storePage;
};
OutOfMoneyPanelParts buildOutOfMoneyPanel(engine::Ref<engine::Node> canvas);

void registerOutOfMoneyTemplates(engine::World& world);

} // namespace commerce
