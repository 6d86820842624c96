#pragma once

#include "engine/core/math.h"

#include <vector>

namespace toolkit {

// A stored list of colours; the payline displays fill one at run time from packed colours.
struct ColorArray {
    std::vector<engine::Color> colors;
};

} // namespace toolkit
