#pragma once

#include "engine/scene/node.h"
#include "engine/timing/tween.h"

namespace engine {

// How a rotation tween reaches its Euler angles.
enum class RotateMode {
    Fast,          // the shortest way, never more than half a turn on an axis
    FastBeyond360, // straight to the given angles, full turns included (0 to 720 spins twice)
    WorldAxisAdd,  // adds the angles to the world rotation
    LocalAxisAdd,  // adds the angles to the local rotation
};

// Tween shorthands for the placement of a node. Each belongs to the node: it dies with it.
//   tween::anchorPos(panel, {0, -40}, 0.3f).from(true);
namespace tween {

Tween anchorPos(const Ref<Node>& node, Vec2 end, Seconds duration);
Tween anchorPosX(const Ref<Node>& node, float end, Seconds duration);
Tween anchorPosY(const Ref<Node>& node, float end, Seconds duration);
// The local position (pivot in the parent's space; z for depth).
Tween move(const Ref<Node>& node, Vec3 end, Seconds duration);
Tween moveWorld(const Ref<Node>& node, Vec3 end, Seconds duration);
Tween scale(const Ref<Node>& node, Vec3 end, Seconds duration);
Tween scale(const Ref<Node>& node, float uniform, Seconds duration);
// Local Euler angles in degrees; they are never wrapped.
Tween rotate(const Ref<Node>& node, Vec3 degrees, Seconds duration, RotateMode mode = RotateMode::Fast);
Tween size(const Ref<Node>& node, Vec2 end, Seconds duration);

// A punch swings the value toward `punch` and back, `vibrato` times over the duration, each swing
// smaller than the last; elasticity (0..1) is how far it swings past the start on the way back.
// It always ends exactly where it began. Linear unless another easing is set.
Tween punchPosition(const Ref<Node>& node, Vec3 punch, Seconds duration, int vibrato = 10,
                    float elasticity = 1);
Tween punchScale(const Ref<Node>& node, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(const Ref<Node>& node, Vec3 punch, Seconds duration, int vibrato = 10,
                    float elasticity = 1);

// A shake jumps between random offsets within `strength` (drawn from the world's generator when it
// begins), `vibrato` times a second, fading out unless told not to, and ends where it began.
Tween shakePosition(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato = 10,
                    bool fadeOut = true);
Tween shakeScale(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato = 10,
                 bool fadeOut = true);
Tween shakeRotation(const Ref<Node>& node, Seconds duration, Vec3 strength, int vibrato = 10,
                    bool fadeOut = true);

} // namespace tween
} // namespace engine
