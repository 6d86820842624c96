#pragma once

#include "engine/core/math.h"
#include "engine/timing/tween_curve.h"
#include "engine/timing/tween_ease.h"
#include "engine/timing/tween_node.h"

namespace toolkit {

// Keyframes of the sequence components, in play order in each component's `allSequence`. With
// `useEase` a keyframe takes the named easing, otherwise its curve.

struct GUIAlpha {
    float endValue = 1; // alpha 0..1
    float duration = 0;
};

struct GUIKeyFrame {
    engine::Vec3 endValue{1, 1, 1}; // local scale
    float duration = 0;
};

struct GUIAnchorMove {
    engine::Vec2 endValue{0, 0}; // anchored position
    float duration = 0;
    engine::AnimationCurve curve = engine::AnimationCurve::linear();
    bool useEase = true;
    engine::Ease ease = engine::Ease::OutQuad;
};

struct GUIRotate {
    engine::Vec3 rotateValue{0, 0, 0}; // Euler angles in degrees
    float duration = 0;
    // 0 the shortest way, 1 full turns beyond 360 degrees, 2 added about the world axes, 3 about the
    // local axes.
    int rotateMode = 0;
    engine::AnimationCurve curve = engine::AnimationCurve::linear();
    engine::Ease ease = engine::Ease::OutQuad;
    bool useEase = true;
};

// The engine's rotation mode for a keyframe's `rotateMode` (unknown numbers take the shortest way).
inline engine::RotateMode rotateModeOf(int mode) {
    switch (mode) {
    case 1:
        return engine::RotateMode::FastBeyond360;
    case 2:
        return engine::RotateMode::WorldAxisAdd;
    case 3:
        return engine::RotateMode::LocalAxisAdd;
    default:
        return engine::RotateMode::Fast;
    }
}

} // namespace toolkit
