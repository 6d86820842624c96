#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "engine/scene/component.h"

namespace classic {

// Registers the pieces the won-payline displays are made of: the particle line, the oval segment
// and the pipe fragment.
void registerPaylineTemplates(engine::World& world);

// Adds the won-payline display of a scene type to the payline panel: ovals for the pirate, dragon
// and leprechaun machines (3, 5, 8), pipes for lucky and winnie (9), particle lines for the others.
engine::Ref<GUIPaylineAnimation> addPaylineDisplay(int sceneType, engine::Ref<engine::Node> panel);

} // namespace classic
