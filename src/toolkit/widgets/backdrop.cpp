/*
 * Builds a full-size sheet by stretching a new child over its parent and tinting a plain white
 * sprite with the style's colour. The parent must exist, since its world is used at once.
 */
#include "toolkit/widgets/backdrop.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace widgets {

using namespace engine;

BackdropParts backdrop(Ref<Node> parent, std::string name, BackdropStyle style) {
    // Held until the return, so the image has its sprite, colour and tap setting before this scope
    // ends.
    World::BuildScope scope(parent->world());
    BackdropParts parts;
    parts.node = parent->addChild(std::move(name));
    parts.node->stretch();
    parts.sheet = parts.node->add<Image>();
    parts.sheet->sprite = resources(parent->world()).sprite("ui/white");
    parts.sheet->setColor(style.color);
    parts.sheet->raycastTarget = style.catchesTaps;
    return parts;
}

} // namespace widgets
