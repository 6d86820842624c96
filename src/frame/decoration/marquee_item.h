#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace frame {

// One bulb of a bulb border: its node and its image.
struct MarqueeItem {
    engine::Ref<engine::Node> gameobject;
    engine::Ref<engine::Image> image;

    void Setup(const engine::Ref<engine::Node>& node);
    void SetSprite(const engine::SpritePtr& sprite) const;
    // Named looks that the borders never use; they change nothing.
    void Off() const {}
    void Pink() const {}
    void Yellow() const {}

    // The children of a node that stay, in order, as bulbs.
    static std::vector<MarqueeItem> itemsOf(const engine::Node& node);
};

} // namespace frame
