#pragma once

#include "engine/scene/component.h"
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

// Keeps a tips plaque in the gap between the screen's left edge and the machine's frame: on a screen
// narrower than 16:9 the gap shrinks, and the plaque shrinks with it (never above its own size) and
// stands in the gap's middle, so it never covers a reel.
class TipsInGap : public engine::Component {
public:
    engine::Ref<engine::Node> plaque;
    // Kept free on each side of the plaque, in the canvas's units.
    float margin = 8;

protected:
    void onStart() override { fit(); }
    void onLateUpdate() override { fit(); }

private:
    void fit();
    engine::Vec2 restPosition_{0, 0};
    bool rested_ = false;
};

// The root of a tips template that the machine places at `placedAt` under "Canvas": anchored to the
// left edge's middle, so whatever the root holds around `tipsPlaqueCentre - placedAt` lands in the gap
// left of the reel frame and never over a reel.
engine::Ref<engine::Node> leftEdgeTipsRoot(engine::Ref<engine::Node> parent, std::string name);
// The tips of a respin chain: a plaque in the gap left of the reel frame with a gold title over a few
// white lines, for a template placed at `placedAt`.
engine::Ref<engine::Node> respinTips(engine::Ref<engine::Node> parent, std::string_view plaqueSprite,
                                     std::string title, std::string lines, engine::Vec2 placedAt);

} // namespace reels3
