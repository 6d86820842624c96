#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <string>

namespace frame {

// What the machine scenes (the classic machines and the three-reel machines) share around their
// reels: a canvas laid out for 1280 x 720, a picture covering the screen behind everything, the
// heights of the bars along the top and the bottom, the labelled amounts of the bottom bar and the
// player's level on the top bar.
inline constexpr float machineTopBarHeight = 64;
inline constexpr float machineBottomBarHeight = 104;

engine::Ref<engine::Node> buildMachineCanvas(engine::World& world);

// A picture 1600 x 720 that covers the screen, whatever its shape; the scene shows its machine's art
// on it.
engine::Ref<engine::Image> buildScreenBackground(engine::Ref<engine::Node> canvas, std::string name);

// A well of the bottom bar with a small caption over its amount, `x` from the bar's centre.
engine::Ref<engine::Text> labelledWell(engine::Ref<engine::Node> bar, const char* name, const char* caption,
                                       engine::Vec2 size, float x);

// The experience bar with the level star at the right end of the top bar, following the profile as
// it gains experience and levels.
void buildMachineLevelProgress(engine::Ref<engine::Node> topBar);

} // namespace frame
