#pragma once

#include "engine/ui/text.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// A title ribbon: a band in a tone with gold edges and folded tails, and a gold title on it.
struct RibbonParts : Widget {
    Ref<engine::Text> title;
};

// The ribbon keeps the art's height (its tails do not stretch upright); only its width is free.
inline constexpr float ribbonHeight = 54;

RibbonParts ribbon(Ref<engine::Node> parent, std::string name, std::string title, float width,
                   Tone tone = Tone::Red);

} // namespace widgets
