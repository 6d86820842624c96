#pragma once

#include "engine/core/math.h"

#include <initializer_list>
#include <vector>

namespace engine {

// One key of an animation curve: a value at a time, with the slopes on its two sides. An infinite
// slope holds the value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A designer-drawn function of time: cubic Hermite segments between keys. Before the first key and
// after the last it holds their values. Tweens use one as an easing (normalised time 0..1 to
// progress); animators, particles and lines use them for values over time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    // A smooth S from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve easeInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve constant(float value);

    // Adds a key, keeping the keys in time order (a key at the same time goes after the others).
    void addKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // An empty curve evaluates to 0.
    float evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

struct GradientKey {
    float time = 0;
    Color color;
};

// Colours over normalised time 0..1, blended linearly between keys (alpha included). Particles use
// one for colour over lifetime and lines for colour along their length.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);

    static Gradient solid(Color color);
    static Gradient between(Color from, Color to);

    void addKey(float time, Color color);
    const std::vector<GradientKey>& keys() const { return keys_; }
    // An empty gradient is white.
    Color evaluate(float time) const;

private:
    std::vector<GradientKey> keys_;
};

} // namespace engine
