#pragma once

#include <cstdint>

namespace engine {

// An amount made whole toward zero and kept within what 64 bits hold (about 9e18 either way); NaN
// gives 0. For amounts a file or a multiplier could make arbitrarily large.
std::int64_t truncatedInt64(double amount);
// The sum, held at the 64-bit limits instead of wrapping.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

} // namespace engine
