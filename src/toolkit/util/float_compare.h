#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace toolkit {

// Equal within a relative tolerance of one millionth, and at least eight times the smallest float
// apart, so a value that an interpolation has clamped onto its target counts as there.
inline bool approximately(float a, float b) {
    float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::abs(b - a) < tolerance;
}

} // namespace toolkit
