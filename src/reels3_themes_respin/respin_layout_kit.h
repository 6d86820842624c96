#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

// Layout pieces the respin machines' templates share.
namespace reels3 {

// The root of a template: under the parent, or a scene root when it is made to be placed later.
engine::Ref<engine::Node> templateRoot(engine::Ref<engine::Node> parent, std::string name, engine::Vec2 size);
// A picture that takes no taps.
engine::Ref<engine::Image> artPicture(engine::Ref<engine::Node> parent, std::string name,
                                      std::string_view sprite, engine::Vec2 size);
// Where a tips plaque stands: the middle of the gap between the screen's left edge and the reel
// frame, a little below the reels' centre line (anchored to the left edge's middle).
inline constexpr engine::Vec2 tipsPlaqueCentre{105, -20};

// The root of a tips template that the machine places at `placedAt` under "Canvas": anchored to the
// left edge's middle, so whatever the root holds around `tipsPlaqueCentre - placedAt` lands in the gap
// left of the reel frame and never over a reel.
engine::Ref<engine::Node> leftEdgeTipsRoot(engine::Ref<engine::Node> parent, std::string name);
// The tips of a respin chain: a plaque in the gap left of the reel frame with a gold title over a few
// white lines, for a template placed at `placedAt`.
engine::Ref<engine::Node> respinTips(engine::Ref<engine::Node> parent, std::string_view plaqueSprite,
                                     std::string title, std::string lines, engine::Vec2 placedAt);

} // namespace reels3
