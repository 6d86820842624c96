#pragma once

namespace engine {

// The easing functions a tween can use. Each maps the normalised time of one loop (0..1) to progress
// (0 at the start, 1 at the end); Back and Elastic overshoot, so progress may leave 0..1 on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How a tween with more than one loop plays the next one: from the start again, backwards, or from
// where the last one ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// The shape parameters of Back and Elastic. Back's overshoot is how far it swings past the end;
// Elastic's amplitude scales its swings and its period is the length of one swing (in loop time).
struct EaseShape {
    static constexpr float defaultOvershoot = 1.70158f;
    static constexpr float defaultAmplitude = 1.f;
    static constexpr float defaultPeriod = 0.3f;

    float overshoot = defaultOvershoot;
    float amplitude = defaultAmplitude;
    float period = defaultPeriod;
};

// Progress at normalised time t (clamped to 0..1) for the easing.
float evaluateEase(Ease ease, float t, const EaseShape& shape = {});

} // namespace engine
