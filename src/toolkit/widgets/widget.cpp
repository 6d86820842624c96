/*
 * Makes the plain and the pictured child nodes that the other builders start from, with image()
 * resting on box().
 */
#include "toolkit/widgets/widget.h"

#include "engine/assets/resources.h"

namespace widgets {

using namespace engine;

Ref<Node> box(Ref<Node> parent, std::string name, Vec2 size) {
    auto node = parent->addChild(std::move(name));
    node->setSizeDelta(size);
    return node;
}

Ref<Image> image(Ref<Node> parent, std::string name, std::string_view spritePath, Vec2 size) {
    auto node = box(parent, std::move(name), size);
    auto picture = node->add<Image>();
    picture->sprite = resources(node->world()).sprite(spritePath);
    // The sprite is tested first, so a path that yields none leaves the default image type.
    if (picture->sprite && picture->sprite->sliced()) picture->type = ImageType::Sliced;
    return picture;
}

} // namespace widgets
