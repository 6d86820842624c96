#pragma once

#include "engine/scene/node.h"
#include "frame/lobby/slot_introduction_manager.h"

namespace frame {

// The lobby's pages, each built inactive under the lobby's "mainUI" and shown with
// UISwitchManager::ShowUI.

// The machine carousel: three cards on a sliding strip between two arrows, and a close button.
engine::Ref<SlotIntroductionManager> buildIntroducePage(engine::Ref<engine::Node> mainUI,
                                                        engine::Ref<engine::Node> canvas);

// The locked-machine view "LevelNotEnoughView": its title on the ribbon, the explanation and an OK.
engine::Ref<engine::Node> buildLevelNotEnoughView(engine::Ref<engine::Node> mainUI);

} // namespace frame
