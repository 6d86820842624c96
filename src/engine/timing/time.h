#pragma once

#include <cstdint>

namespace engine {

// The game's clocks. Logic runs at a fixed 60 steps a second whatever the display does; the scaled
// clock advances by the time scale each step, the unscaled one by the full step.
struct Time {
    static constexpr double stepSeconds = 1.0 / 60.0;
    static constexpr int stepsPerSecond = 60;
    // Delays come as floats (0.1f is a little above 0.1) and steps of 1/60 s add up with rounding,
    // so a due time within a tenth of a millisecond counts as reached: well below one step, well
    // above the noise.
    static constexpr double dueTolerance = 1e-4;

    double scaledTime = 0;   // seconds of game time, frozen while the time scale is 0
    double unscaledTime = 0; // seconds of real play time
    float deltaTime = 0;     // scaled seconds of the current step
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
};

} // namespace engine
