#pragma once

#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// A panel's look. Glossy panels are raised like buttons (gold rim, three-stop body, gloss on the
// upper half, soft shadow); deep ones are dark like a popup's body, for lists and numbers.
struct PanelStyle {
    Tone tone = Tone::Purple;
    bool deep = false;
};

// A nine-sliced panel of `size` at the parent's centre. Its rectangle is the visible body; the
// shadow falls outside. It takes taps, so whatever lies beneath it is not pressed through it.
Ref<engine::Node> panel(Ref<engine::Node> parent, std::string name, Vec2 size, PanelStyle style = {});

} // namespace widgets
