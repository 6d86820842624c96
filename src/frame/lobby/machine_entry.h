#pragma once

#include "engine/scene/world.h"

#include <string>
#include <string_view>

namespace frame {

// The locked-machine view's place under the lobby's "Canvas".
inline constexpr const char* levelNotEnoughViewPath = "mainUI/LevelNotEnoughView";

// Whether this build has the scene that plays a machine type. Machines arrive one engine at a time,
// so the lobby asks before it starts the road to one.
bool machineSceneReady(engine::World& world, int sceneType);

// Shows the locked-machine view for an unlock level: "This slot has been locked!" with the level to
// reach, or, for the not-yet-available level 999, "Coming Soon!". The view pauses the game behind
// it; its close control resumes it.
void showMachineLocked(engine::World& world, int aviliableLevel);

// A machine's name as the lobby writes it: the display face is in capitals.
std::string machineTitle(std::string_view slotID);

} // namespace frame
