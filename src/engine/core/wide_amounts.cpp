/*
 * Keeps 64-bit amounts defined at their limits, where a plain cast or sum would be undefined.
 */
#include "engine/core/wide_amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::int64_t truncatedInt64(double amount) {
    // NaN would pass through the clamp, and casting it is undefined.
    if (std::isnan(amount)) return 0;
    return static_cast<std::int64_t>(std::clamp(amount, -9.0e18, 9.0e18));
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only operands of the same sign can overflow, so the sign of b tells which limit was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace engine
