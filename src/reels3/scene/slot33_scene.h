#pragma once

#include "engine/scene/world.h"

namespace reels3 {

// The scene every three-reel machine plays in; the scene table's row of the machine entered picks
// its data, art and theme classes.
inline constexpr const char* threeReelSceneName = "Slot33_2";
// The tile cell the reels copy: a base image, an overlay, `SlotTile` and `MaterialPropertyAnimation`.
inline constexpr const char* tileTemplatePath = "fire_cannon/Prefabs/UI/Image";
// How far above the screen's centre the machine's frame reaches, in canvas units, on every screen
// shape. The machine's name goes in the band between it and the top bar.
inline constexpr float machineFrameTop = 191.5f;

void buildSlot33(engine::World& world);
// Registers the scene and the templates it opens: the tile, the celebration board, both paytables.
void registerSlot33(engine::World& world);

} // namespace reels3
