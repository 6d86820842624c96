#pragma once

#include "engine/ui/text.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// The player's level: the gold star with the number on it.
struct LevelBadgeParts : Widget {
    Ref<engine::Text> number;

    void setLevel(int level) const;
};

LevelBadgeParts levelBadge(Ref<engine::Node> parent, std::string name, int level, float size = 60);

} // namespace widgets
