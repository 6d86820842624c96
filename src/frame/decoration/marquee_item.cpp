#include "frame/decoration/marquee_item.h"

#include "engine/scene/component.h"

namespace frame {

void MarqueeItem::Setup(const engine::Ref<engine::Node>& node) {
    gameobject = node;
    image = node ? node->get<engine::Image>() : engine::Ref<engine::Image>();
}

void MarqueeItem::SetSprite(const engine::SpritePtr& sprite) const {
    if (auto* i = image.get()) i->sprite = sprite;
}

std::vector<MarqueeItem> MarqueeItem::itemsOf(const engine::Node& node) {
    std::vector<MarqueeItem> items;
    for (auto& child : node.children()) {
        // A bulb destroyed by a rebuild lingers until the end of the step.
        if (child->destroying()) continue;
        items.emplace_back().Setup(child);
    }
    return items;
}

} // namespace frame
