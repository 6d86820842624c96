/*
 * Plane geometry helpers for the paylines, all stateless. Length supports SameLine and Move, and
 * Approximately gives the vector tests their tolerance.
 */
#include "classic_scenes/paylines/math_ex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace classic {

bool MathEx::Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance is a millionth of the larger value, so 100 and 100.00005 match. The floor is
    // needed for two zeros: their relative tolerance is 0, and the strict comparison would fail.
    return std::fabs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

bool MathEx::SameLine(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3) {
    float l2 = Length(p1 - p2);
    float l3 = Length(p1 - p3);
    if (l2 == 0 || l3 == 0) return false;
    engine::Vec3 u = (p1 - p2) / l2;
    engine::Vec3 v = (p1 - p3) / l3;
    // Direction counts as well: p2 and p3 have to lie on the same side of p1 for the unit vectors
    // to agree.
    return Approximately(u.x, v.x) && Approximately(u.y, v.y);
}

float MathEx::Length(engine::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float MathEx::MoreNear(float a, float b, float v) {
    // On a tie b wins: a = 1, b = 5, v = 3 gives 5.
    return std::fabs(a - v) < std::fabs(b - v) ? a : b;
}

std::pair<float, float> MathEx::ComputeCircleY(engine::Vec3 c, float R, float x) {
    // Centre (0, 0), R = 5 and x = 3 give s = 4, so the heights are -4 and 4.
    float s = std::sqrt(R * R - (x - c.x) * (x - c.x));
    return {c.y - s, c.y + s};
}

float MathEx::ComputeLineK(engine::Vec3 p1, engine::Vec3 p2) {
    if (p1.x == p2.x) return std::numeric_limits<float>::infinity();
    if (p1.y == p2.y) return 0;
    return (p1.y - p2.y) / (p1.x - p2.x);
}

engine::Vec3 MathEx::Move(engine::Vec3 direction, engine::Vec3 p, float distance) {
    float len = Length(direction);
    // Direction (3, 4) and distance 10 move the origin to (6, 8). The direction must not have zero
    // length; a negative distance moves backwards.
    return {p.x + direction.x / len * distance, p.y + direction.y / len * distance, p.z};
}

bool MathEx::InRange(float a, float b, float v) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

bool MathEx::IsVerticalVector(engine::Vec3 a, engine::Vec3 b) {
    return Approximately(a.x * b.x + a.y * b.y, 0);
}

engine::Vec3 MathEx::V1MulV2(engine::Vec3 a, engine::Vec3 b) {
    return {a.x * b.x, a.y * b.y, 0};
}

float MathEx::ComputeY(float k, engine::Vec3 p, float x) {
    return p.y + (x - p.x) * k;
}

} // namespace classic
