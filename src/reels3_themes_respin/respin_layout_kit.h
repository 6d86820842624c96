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
// The tips of a respin chain, placed on the left edge of the screen: a plaque in the gap left of the
// reel frame with a gold title over a few white lines.
engine::Ref<engine::Node> respinTips(engine::Ref<engine::Node> parent, std::string_view plaqueSprite,
                                     std::string title, std::string lines);

} // namespace reels3
