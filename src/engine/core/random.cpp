#include "engine/core/random.h"

namespace engine {

// Draws are made here rather than by the standard distributions, whose algorithms differ between
// libraries: one seed must give the same game on every platform. The 64-bit generator itself is
// fixed by the language.
std::uint64_t Random::below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    // Values below 2^64 mod bound would make the low results more likely; draw again for them.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        std::uint64_t r = engine_();
        if (r >= threshold) return r % bound;
    }
}

int Random::range(int from, int to) {
    if (to <= from) return from;
    return from + int(below(std::uint64_t(std::int64_t(to) - from)));
}

std::int64_t Random::range64(std::int64_t from, std::int64_t to) {
    if (to <= from) return from;
    return from + std::int64_t(below(std::uint64_t(to) - std::uint64_t(from)));
}

float Random::rangeFloat(float from, float to) {
    if (to <= from) return from;
    // 2^24 + 1 even steps give every float step of [0, 1] with both ends reachable.
    constexpr std::uint64_t steps = 1u << 24;
    return from + (to - from) * (float(below(steps + 1)) / float(steps));
}

bool Random::chance(float probability) {
    // A draw in [0, 1): probability 1 always holds, 0 never.
    constexpr std::uint64_t steps = 1u << 24;
    return float(below(steps)) < probability * float(steps);
}

} // namespace engine
