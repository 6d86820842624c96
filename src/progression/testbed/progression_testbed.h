#pragma once

#include "engine/scene/world.h"

namespace progression {

// A small scene for trying the progression screens on their own, before the machines and the lobby
// that call them exist: a top bar with the coin counter, and buttons that raise a level (in the
// manner of each kind of machine and table), pay a free gift with the reward popup, and drop a
// tournament prize into the mailbox. "ProgressionTestbed" is at the tables' 1280 x 720,
// "ProgressionTestbedClassic" at the classic machine's 1920 x 1080.
inline constexpr const char* testbedScene = "ProgressionTestbed";
inline constexpr const char* classicTestbedScene = "ProgressionTestbedClassic";

void registerProgressionTestbed(engine::World& world);

} // namespace progression
