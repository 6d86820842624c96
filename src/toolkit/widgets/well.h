#pragma once

#include "engine/ui/text.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

#include <cstdint>
#include <string>

namespace widgets {

// A dark sunk well with a thin gold rim, holding a number or a short label.
struct WellParts : Widget {
    Ref<engine::Text> label;
};

// A well of `size` with its label in white display text, which shrinks to fit. Rounded or pill.
WellParts well(Ref<engine::Node> parent, std::string name, Vec2 size, std::string text = {},
               Shape shape = Shape::Rounded);

// A pill well with the coin at its left, overlapping the rim as on the lobby's top bar, showing an
// amount with thousands separators; twelve-digit amounts shrink to fit.
struct CoinWellParts : Widget {
    Ref<engine::Text> label;
    Ref<engine::Image> coin;

    void setAmount(std::int64_t amount) const;
};
CoinWellParts coinWell(Ref<engine::Node> parent, std::string name, Vec2 size, std::int64_t amount);

} // namespace widgets
