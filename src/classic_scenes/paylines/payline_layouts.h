#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "classic/scene/payline_control.h"
#include "engine/scene/component.h"

namespace classic {

// Registers the pieces the won-payline displays are made of (the particle line, the oval segment
// and the pipe fragment) and the three displays with the payline control.
void registerPaylineTemplates(engine::World& world);

// Adds the display of a style to the payline panel.
engine::Ref<GUIPaylineAnimation> addPaylineDisplay(PaylineControl::DisplayStyle style,
                                                   engine::Ref<engine::Node> panel);

} // namespace classic
