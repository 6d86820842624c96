#pragma once

#include "engine/scene/world.h"

#include <string>

namespace app {

// Registers every scene and template of the game with the world, and names the scene it starts in.
void registerGame(engine::World& world);
std::string firstScene();

} // namespace app
