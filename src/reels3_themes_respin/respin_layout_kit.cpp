#include "reels3_themes_respin/respin_layout_kit.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/widget.h"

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
    plaque->setAnchoredPosition(tipsPlaqueCentre - placedAt);
    artPicture(plaque, "back", plaqueSprite, {176, 250});
    auto heading = widgets::displayText(plaque, "Text", std::move(title), {150, 120}, widgets::goldText(36));
    heading->node()->setAnchoredPosition({0, 44});
    auto body = widgets::displayText(plaque, "Sub", std::move(lines), {150, 88}, widgets::whiteText(22));
    body->node()->setAnchoredPosition({0, -62});
    return root;
}

} // namespace reels3
