#include "toolkit/widgets/level_badge.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"

#include <string>

namespace widgets {

using namespace engine;

LevelBadgeParts levelBadge(Ref<Node> parent, std::string name, int level, float size) {
    World::BuildScope scope(parent->world());
    LevelBadgeParts parts;
    parts.node = picture(parent, std::move(name), "icons/star", size)->node();
    // The number sits on the star's body, a little below its middle, clear of the points.
    auto label = box(parts.node, "Level", {size * 0.5f, size * 0.36f});
    label->setAnchoredPosition({0, -size * 0.04f});
    parts.number = label->add<Text>();
    parts.number->setText(std::to_string(level));
    applyDisplayStyle(*parts.number, whiteText(size * 0.34f), size * 0.36f);
    return parts;
}

void LevelBadgeParts::setLevel(int level) const {
    number->setText(std::to_string(level));
}

} // namespace widgets
