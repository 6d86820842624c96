/*
 * Joins the style's depth prefix and tone name into a sprite path and returns the node of the
 * image showing it.
 */
#include "toolkit/widgets/panel.h"

#include "engine/scene/world.h"

namespace widgets {

using namespace engine;

Ref<Node> panel(Ref<Node> parent, std::string name, Vec2 size, PanelStyle style) {
    World::BuildScope scope(parent->world());
    std::string path = style.deep ? "ui/panel/deep_" : "ui/panel/";
    path += toneName(style.tone);
    return image(parent, std::move(name), path, size)->node();
}

} // namespace widgets
