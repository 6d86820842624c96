/*
 * Evaluates keyed curves and colour gradients at a point in time. Both types keep their keys
 * sorted by time, and the constructors and addKey preserve that order, because evaluate finds the
 * surrounding pair by binary search. Outside the keys the nearest end key holds; between them a
 * curve follows a cubic and a gradient blends linearly.
 */
#include "engine/timing/tween_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort leaves keys with equal times in the order given, which is also what addKey
    // does.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; with slope 0 the curve simply jumps from v0 to v1 after
    // that time.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::constant(float value) {
    return AnimationCurve{{0, value, 0, 0}};
}

void AnimationCurve::addKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *std::prev(next);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite slope would spoil the cubic's arithmetic, so a's value holds until b's time is
    // reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time while s runs 0..1, hence the factor span. For easeInOut() at
    // 0.25, h01 is 0.15625, and so is the result.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Gradient::Gradient(std::initializer_list<GradientKey> keys) {
    for (auto& k : keys)
        addKey(k.time, k.color);
}

Gradient Gradient::solid(Color color) {
    return Gradient{{0, color}};
}

Gradient Gradient::between(Color from, Color to) {
    return Gradient{{0, from}, {1, to}};
}

void Gradient::addKey(float time, Color color) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const GradientKey& k) { return t < k.time; });
    keys_.insert(at, {time, color});
}

Color Gradient::evaluate(float time) const {
    if (keys_.empty()) return colors::white;
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // At a time shared by several inner keys the search passes them all, so the last one added
    // gives the colour there.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const GradientKey& k) { return t < k.time; });
    auto& b = *next;
    auto& a = *std::prev(next);
    float span = b.time - a.time;
    return span > 0 ? Color::lerp(a.color, b.color, (time - a.time) / span) : b.color;
}

} // namespace engine
