#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seedable random generator. Every draw in the game goes through an injected one, so one seed and
// one list of inputs always give the same run.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A uniform integer in [from, to); an empty range gives `from`.
    int range(int from, int to);
    std::int64_t range64(std::int64_t from, std::int64_t to);
    // A uniform float in [from, to] (both ends included).
    float rangeFloat(float from, float to);
    // A uniform float in [0, 1].
    float value() { return rangeFloat(0.f, 1.f); }
    // True with the given probability (1 always, 0 never).
    bool chance(float probability);
    // A uniform integer in [0, bound); 0 for a bound of 0 or 1.
    std::uint64_t below(std::uint64_t bound);

    std::mt19937_64& generator() { return engine_; }

private:
    std::mt19937_64 engine_;
};

} // namespace engine
