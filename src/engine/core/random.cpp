#include "engine/core/random.h"

namespace engine {

int Random::range(int from, int to) {
    if (to <= from) return from;
    return std::uniform_int_distribution<int>(from, to - 1)(engine_);
}

std::int64_t Random::range64(std::int64_t from, std::int64_t to) {
    if (to <= from) return from;
    return std::uniform_int_distribution<std::int64_t>(from, to - 1)(engine_);
}

float Random::rangeFloat(float from, float to) {
    if (to <= from) return from;
    // 24 random bits give every float step in [0, 1] with both ends reachable.
    constexpr std::uint32_t steps = 1u << 24;
    auto k = std::uniform_int_distribution<std::uint32_t>(0, steps)(engine_);
    return from + (to - from) * (float(k) / float(steps));
}

} // namespace engine
