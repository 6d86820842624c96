#pragma once

#include "engine/ui/graphic.h"
#include "toolkit/widgets/widget.h"

#include <string>

namespace widgets {

// The game's dim: a deep violet that darkens the screen beneath a popup without greying it out.
inline constexpr engine::Color dimColor{0.04f, 0.01f, 0.08f, 0.72f};

struct BackdropStyle {
    engine::Color color = dimColor;
    // Takes every tap that nothing above it takes, so nothing beneath is pressed through it.
    bool catchesTaps = true;
};

struct BackdropParts : Widget {
    // The flat sheet itself, on the node: fade it by its colour's alpha.
    Ref<engine::Image> sheet;
};

// A full-screen sheet of flat colour: a node stretched over the whole of its parent whose own
// picture is the sheet, so what the caller puts on the node lies above the dim and everything
// earlier in the parent lies beneath it. Popups, pages and boards build on one.
BackdropParts backdrop(Ref<engine::Node> parent, std::string name, BackdropStyle style = {});

} // namespace widgets
