/*
 * Fits nodes to the screen's shape: at start each component divides one width-to-height ratio by
 * another, or a rect's width by a design width, and writes the factor into its node's local scale.
 * Two multiply the scale the node already has, the others replace it. Nothing is undone later, so
 * a component whose condition fails leaves the node as the scene set it.
 */
#include "toolkit/layout/screen_scalers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace toolkit {
namespace {

float aspectOf(engine::Vec2 size) {
    return size.x / size.y;
}

void scaleAll(engine::Node& node, float s) {
    node.setLocalScale({s, s, s});
}

} // namespace

engine::Vec2 screenPixels(engine::World& world) {
    return engine::ui(world).screenSize();
}

void ScaleW2H::onStart() {
    auto canvasNode = world().find("Canvas");
    auto canvas = canvasNode ? canvasNode->get<engine::Canvas>() : engine::Ref<engine::Canvas>();
    if (!canvas || canvas->matchWidthOrHeight == 1) return;
    engine::Vec2 screen = screenPixels(world());
    // This is d / a written out: design 1280x720 on a 1000x1000 screen gives 1280 * (1000 / 720 /
    // 1000), about 1.78.
    float s = design.x * (screen.y / design.y / screen.x);
    scaleAll(owner(), scaleFactor * s);
}

void ScaleForA_W::onStart() {
    float a = aspectOf(screenPixels(world())), d = aspectOf(design);
    // On a screen of the design's own shape or wider nothing is written, so `scaleFactor` has no
    // effect there either.
    if (!(d > a)) return;
    float s = a / d;
    scaleAll(owner(), scaleFactor * s);
    // The position shrinks by `s` alone, without `scaleFactor`: on 1024x768 `s` is 0.75 and an
    // offset of 100 becomes 75.
    owner().setAnchoredPosition(owner().anchoredPosition() * s);
}

void ScaleForA::onStart() {
    float a = aspectOf(screenPixels(world())), d = aspectOf(design);
    if (!(d < a)) return;
    scaleAll(owner(), scaleFactor * (d / a));
}

void ScaleChangeForWidth::onStart() {
    engine::Vec2 screen = screenPixels(world());
    float s = design.y * (screen.x / design.x / screen.y);
    scaleAll(owner(), scaleFactor * s);
}

void ScaleForHeight::onStart() {
    float a = aspectOf(screenPixels(world()));
    engine::Vec2 size = owner().size();
    // A rect without height has no aspect to compare, so its scale stays.
    if (size.y == 0) return;
    float r = size.x / size.y;
    if (r > a) owner().setLocalScale({r / a, r / a, 1});
}

void GUIViewScaler::onStart() {
    rt = node();
    // A rect 1920 wide over a designed width of 1280 gives 1.5, so a scale of 2 becomes 3; z is
    // set to 1 whatever it was.
    scaleFactor = rt->size().x / designedWidth;
    engine::Vec3 scale = rt->localScale();
    rt->setLocalScale({scale.x * scaleFactor, scale.y * scaleFactor, 1});
}

void GUIHightScaler::onStart() {
    engine::Vec2 screen = screenPixels(world());
    float s = design.x * (scale * screen.y) / screen.x / design.y;
    scaleAll(owner(), s);
}

void GUIWidthScaler::onStart() {
    engine::Vec2 screen = screenPixels(world());
    float h = screen.y / screen.x;
    if (!(h > aspectRatio.x)) return;
    // With `aspectRatio` {1.5, 2} and h = 1.75 the share is 0.5, and `scaleRatio` {1, 0.8} then
    // gives 0.9. When both ratios are equal the quotient is infinite and clamps to 1, which
    // selects `scaleRatio.y`.
    float share = std::clamp((h - aspectRatio.x) / (aspectRatio.y - aspectRatio.x), 0.f, 1.f);
    float s = scaleRatio.x + (scaleRatio.y - scaleRatio.x) * share;
    engine::Vec3 scale = owner().localScale();
    owner().setLocalScale({scale.x * s, scale.y, scale.z});
}

void SlotViewScale::onStart() {
    rt = node();
    engine::Vec2 screen = screenPixels(world());
    float s = scaleFactor * screen.y / screen.x;
    rt->setLocalScale({s, s, 1});
}

} // namespace toolkit
