/*
 * Turns the normalised time of a loop into progress for each easing. evaluateEase clamps the time
 * and then works mainly from in forms: an out form is 1 - in(1 - t), and inOut joins two half-size
 * copies. Sine is written out directly, while Bounce and Elastic start from their out forms and
 * mirror those to get the in forms. Nothing is stored between calls.
 */
#include "engine/timing/tween_ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature with low points at 0, 0.75, 0.9375 and 0.984375. Neighbours
// meet at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic swing as it settles on 1, for t in (0, 1).
float outElastic(float t, const EaseShape& shape) {
    float period = shape.period > 0 ? shape.period : EaseShape::defaultPeriod;
    float amplitude = shape.amplitude;
    float shift;
    if (amplitude < 1) {
        // asin(1 / amplitude) is undefined below 1, so smaller amplitudes count as 1, where the
        // shift is a quarter period.
        amplitude = 1;
        shift = period / 4;
    } else {
        // With this shift the sine is -1 / amplitude at t = 0, so the curve still starts at 0 when
        // the swings are larger.
        shift = period / (2 * pi) * std::asin(1 / amplitude);
    }
    return amplitude * std::pow(2.f, -10 * t) * std::sin((t - shift) * (2 * pi) / period) + 1;
}

// Builds the in-out form from the in form: the first half eases in, the second half mirrors it.
template <class In>
float inOut(float t, In in) {
    // With a square as the in form, t = 0.75 gives 1 - 0.25 / 2 = 0.875. The halves meet at 0.5
    // because in(1) is 1.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

} // namespace

float evaluateEase(Ease ease, float t, const EaseShape& shape) {
    t = std::clamp(t, 0.f, 1.f);
    const float s = shape.overshoot;
    auto power = [](float v, int n) {
        float r = 1;
        for (int i = 0; i < n; ++i)
            r *= v;
        return r;
    };
    auto inPower = [&](int n) { return [&power, n](float v) { return power(v, n); }; };
    // Negative until v = s / (s + 1), about 0.63 with the default overshoot, then climbs to 1.
    auto inBack = [s](float v) { return v * v * ((s + 1) * v - s); };
    // The decaying swing has not quite died out at its end (about 1.0005 with the default shape),
    // so both ends are returned outright.
    auto inElastic = [&shape](float v) { return v <= 0 ? 0.f : v >= 1 ? 1.f : 1 - outElastic(1 - v, shape); };
    // The power alone would give 1/1024 at 0, a small jump at the start.
    auto inExpo = [](float v) { return v <= 0 ? 0.f : std::pow(2.f, 10 * v - 10); };
    auto inCirc = [](float v) { return 1 - std::sqrt(std::max(0.f, 1 - v * v)); };
    auto inBounce = [](float v) { return 1 - outBounce(1 - v); };

    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
        return power(t, 2);
    case Ease::OutQuad:
        return 1 - power(1 - t, 2);
    case Ease::InOutQuad:
        return inOut(t, inPower(2));
    case Ease::InCubic:
        return power(t, 3);
    case Ease::OutCubic:
        return 1 - power(1 - t, 3);
    case Ease::InOutCubic:
        return inOut(t, inPower(3));
    case Ease::InQuart:
        return power(t, 4);
    case Ease::OutQuart:
        return 1 - power(1 - t, 4);
    case Ease::InOutQuart:
        return inOut(t, inPower(4));
    case Ease::InQuint:
        return power(t, 5);
    case Ease::OutQuint:
        return 1 - power(1 - t, 5);
    case Ease::InOutQuint:
        return inOut(t, inPower(5));
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
        return inOut(t, inExpo);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
        return inOut(t, inCirc);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return 1 - inBack(1 - t);
    case Ease::InOutBack: {
        // The in-out form swings further on each side, as the common formulas do.
        const float s2 = s * 1.525f;
        auto back = [s2](float v) { return v * v * ((s2 + 1) * v - s2); };
        return inOut(t, back);
    }
    case Ease::InElastic:
        return inElastic(t);
    case Ease::OutElastic:
        return t <= 0 ? 0.f : t >= 1 ? 1.f : outElastic(t, shape);
    case Ease::InOutElastic:
        return inOut(t, inElastic);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return inOut(t, inBounce);
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return t;
}

} // namespace engine
