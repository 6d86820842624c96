#pragma once

// What the game's benchmarks share: per-iteration times and their spread as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace benchfigures {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Mean, 99th percentile and worst of per-iteration times (sampled in milliseconds) as counters, in
// milliseconds or, for short work, microseconds.
inline void reportSpread(benchmark::State& state, std::vector<double>& samples, bool micro = false) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    const double scale = micro ? 1000 : 1;
    const char* unit = micro ? "_us" : "_ms";
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    const std::size_t p99 = std::min(samples.size() - 1, std::size_t(double(samples.size()) * 0.99));
    state.counters[std::string("mean") + unit] = mean * scale;
    state.counters[std::string("p99") + unit] = samples[p99] * scale;
    state.counters[std::string("max") + unit] = samples.back() * scale;
}

} // namespace benchfigures
