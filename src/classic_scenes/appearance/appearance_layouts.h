#pragma once

#include "engine/scene/component.h"

namespace classic {

// Registers every machine's indicator and line-space overlays and ocean world's reel background.
void registerAppearanceTemplates(engine::World& world);

// Places the side pictures, the payline number columns and the background effects on the machine
// scene, under the canvas and behind the reel area.
void buildSceneDecorations(engine::Ref<engine::Node> canvas, engine::Ref<engine::Node> reelArea);

} // namespace classic
