#pragma once

#include "engine/core/math.h"

#include <utility>

namespace classic {

// Small plane functions of the payline geometry. They read x and y only; z is carried as 0.
struct MathEx {
    // The three points lie on one line through p1: the unit vectors from p1 to p2 and from p1 to p3
    // agree. A zero-length leg answers false.
    static bool SameLine(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
    static float Length(engine::Vec3 v);
    static float MoreNear(float a, float b, float v);
    // The two heights (lower, upper) of the circle at abscissa x; not numbers outside the circle.
    static std::pair<float, float> ComputeCircleY(engine::Vec3 c, float R, float x);
    // +infinity for a vertical pair, 0 for a level pair, else the slope.
    static float ComputeLineK(engine::Vec3 p1, engine::Vec3 p2);
    // p moved by distance along direction; p's z is kept.
    static engine::Vec3 Move(engine::Vec3 direction, engine::Vec3 p, float distance);
    static bool InRange(float a, float b, float v);
    static bool IsVerticalVector(engine::Vec3 a, engine::Vec3 b);
    static engine::Vec3 V1MulV2(engine::Vec3 a, engine::Vec3 b);
    static float ComputeY(float k, engine::Vec3 p, float x);
    // Relative comparison with a floor near the smallest positive float.
    static bool Approximately(float a, float b);
};

} // namespace classic
