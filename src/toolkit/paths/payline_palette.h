#pragma once

#include "engine/core/math.h"
#include "toolkit/paths/color_array.h"

#include <array>
#include <vector>

namespace toolkit {

// The 78 colours the particle payline displays draw their lines in, 0xRRGGBB.
const std::array<int, 78>& paylinePalette();

// The palette as opaque line colours, and for each the colour it fades to while it flashes: the
// same colour at saturation 0.9.
struct PaylineColours {
    ColorArray colorArray;
    std::vector<engine::Color> endColors;
};
PaylineColours paylineColours();

} // namespace toolkit
