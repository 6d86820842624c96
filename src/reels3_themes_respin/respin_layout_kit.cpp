/*
 * Builds the nodes of respin templates and keeps a tips plaque clear of the reels. `respinTips`
 * nests its pieces: a zero-size root on the left edge, the plaque under it, and the picture and
 * texts under the plaque, so moving or scaling the plaque carries them all. The fitting step works
 * from the world corners of the canvas and the machine frame, and runs again in each late update.
 */
#include "reels3_themes_respin/respin_layout_kit.h"

#include "engine/scene/world.h"

#include <glm/glm.hpp>

#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/widget.h"
#include <algorithm>

namespace reels3 {

engine::Ref<engine::Node> templateRoot(engine::Ref<engine::Node> parent, std::string name,
                                       engine::Vec2 size) {
    auto root =
        parent ? parent->addChild(std::move(name)) : engine::World::current().createRoot(std::move(name));
    root->setSizeDelta(size);
    return root;
}

engine::Ref<engine::Image> artPicture(engine::Ref<engine::Node> parent, std::string name,
                                      std::string_view sprite, engine::Vec2 size) {
    auto image = widgets::image(parent, std::move(name), sprite, size);
    image->raycastTarget = false;
    return image;
}

namespace {

// The x of a world point in the node's own space.
float localX(const engine::Node& node, engine::Vec3 world) {
    // The fourth component 1 makes the matrix apply its translation as well, as a point needs.
    return (node.worldToLocal() * glm::vec4(world, 1)).x;
}

} // namespace

void TipsInGap::fit() {
    if (!plaque) return;
    // The resting position is read once, before the first move below. Read again later it would be
    // the fitted position, and the plaque could not return when the gap widens.
    if (!rested_) {
        restPosition_ = plaque->anchoredPosition();
        rested_ = true;
    }
    auto& world = owner().world();
    auto canvas = world.find("Canvas");
    auto frame = world.find("Canvas/slotMachineObject/machineFrame");
    auto parent = plaque->parent();
    if (!canvas || !frame || !parent) return;
    // Both edges in the plaque's parent space: bottom-left and top-right corners give left and right.
    const float left = localX(*parent, canvas->worldCorners()[0]) + margin;
    const float right = localX(*parent, frame->worldCorners()[0]) - margin;
    const float width = plaque->size().x;
    // A zero width would divide by zero below, and an inverted gap would give a negative scale.
    if (width <= 0 || right <= left) return;
    // A gap of 132 units for a plaque 176 wide gives 0.75; a gap of 200 gives 1.
    const float scale = std::min(1.f, (right - left) / width);
    plaque->setLocalScale(scale);
    // Tested with the unscaled width, so a shrunken plaque goes to the middle, and a full-size one
    // moves only if its resting place would cross an edge.
    const bool fits = restPosition_.x - width / 2 >= left && restPosition_.x + width / 2 <= right;
    plaque->setAnchoredPosition(fits ? restPosition_ : engine::Vec2{(left + right) / 2, restPosition_.y});
}

engine::Ref<engine::Node> leftEdgeTipsRoot(engine::Ref<engine::Node> parent, std::string name) {
    auto root = templateRoot(parent, std::move(name), {0, 0});
    root->setAnchors({0, 0.5f}, {0, 0.5f});
    return root;
}

engine::Ref<engine::Node> respinTips(engine::Ref<engine::Node> parent, std::string_view plaqueSprite,
                                     std::string title, std::string lines, engine::Vec2 placedAt) {
    engine::World::BuildScope scope(engine::World::current());
    auto root = leftEdgeTipsRoot(parent, "respin_tips");
    auto plaque = widgets::box(root, "plaque", {176, 250});
    // Cancels the root's own offset: with `placedAt` (100, 0) the plaque sits at (5, -20) under
    // the root, which adds up to (105, -20).
    plaque->setAnchoredPosition(tipsPlaqueCentre - placedAt);
    root->add<TipsInGap>()->plaque = plaque;
    artPicture(plaque, "back", plaqueSprite, {176, 250});
    auto heading = widgets::displayText(plaque, "Text", std::move(title), {150, 120}, widgets::goldText(36));
    heading->node()->setAnchoredPosition({0, 44});
    auto body = widgets::displayText(plaque, "Sub", std::move(lines), {150, 88}, widgets::whiteText(22));
    body->node()->setAnchoredPosition({0, -62});
    return root;
}

} // namespace reels3
