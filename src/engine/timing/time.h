#pragma once

#include <cstdint>

namespace engine {

// The game's clocks. Logic runs at a fixed 60 steps a second whatever the display does; the scaled
// clock advances by the time scale each step, the unscaled one by the full step.
struct Time {
    static constexpr double stepSeconds = 1.0 / 60.0;
    static constexpr int stepsPerSecond = 60;

    double scaledTime = 0;   // seconds of game time, frozen while the time scale is 0
    double unscaledTime = 0; // seconds of real play time
    float deltaTime = 0;     // scaled seconds of the current step
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
};

} // namespace engine
