#pragma once

#include "engine/scene/world.h"

namespace progression {

// Registers every template of the progression screens: the reward popup and coin ripple, the
// level-up views, the mailbox, the sign-in, the task view and banner, and the tournament panel.
void registerProgressionTemplates(engine::World& world);

} // namespace progression
