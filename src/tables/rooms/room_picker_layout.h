#pragma once

#include "engine/scene/world.h"

namespace tables {

// The table-room picker the lobby places as "mainUI/SubselectPanel": a dimmed sheet with a panel
// of five room buttons in a sideways row, a back button and the too-few-coins message. Built
// inactive, under the lobby's template name; `UISwitchManager::ShowSubSelectPanelForGame` shows it.

void registerRoomPicker(engine::World& world);

} // namespace tables
