/*
 * Sets up straight lines and intersects them. Vertical and horizontal lines are kept as flagged
 * cases, because a vertical line has no finite slope and a level one would make the perpendicular
 * -1 / k divide by zero. Each computation therefore tests the flags before it uses k and d.
 */
#include "classic_scenes/paylines/k_line.h"

#include "classic_scenes/paylines/math_ex.h"

namespace classic {

void KLine::Setup(engine::Vec3 p1, engine::Vec3 p2) {
    isXLine = isYLine = false;
    // Points (1, 1) and (3, 5) give k = 2 and d = 1 - 1 * 2 = -1. Two equal points count as a
    // vertical line.
    if (p1.x == p2.x) {
        isXLine = true;
        LineX = p1.x;
    } else if (p1.y == p2.y) {
        isYLine = true;
        LineY = p1.y;
    } else {
        k = MathEx::ComputeLineK(p1, p2);
        d = p1.y - p1.x * k;
    }
}

void KLine::Setup(float slope, engine::Vec3 p) {
    k = slope;
    d = p.y - p.x * k;
}

float KLine::ComputeY(float x) const {
    if (isXLine) return 0;
    if (isYLine) return LineY;
    return k * x + d;
}

float KLine::ComputeX(float y) const {
    if (isXLine) return LineX;
    if (isYLine) return 0;
    return (y - d) / k;
}

KLine KLine::GetVerticalLine(engine::Vec3 p) const {
    KLine out;
    if (isXLine) {
        out.isYLine = true;
        out.LineY = p.y;
    } else if (isYLine) {
        out.isXLine = true;
        out.LineX = p.x;
    } else {
        // For k = 2 through (1, 3) the slope is -0.5 and d = 3 + 0.5 = 3.5.
        out.Setup(-1 / k, p);
    }
    return out;
}

engine::Vec3 KLine::ComputeIntersection(const KLine& o) const {
    if (isXLine) {
        if (o.isXLine) return {LineX, 0, 0};
        if (o.isYLine) return {LineX, o.LineY, 0};
        return {LineX, LineX * o.k + o.d, 0};
    }
    if (isYLine) {
        if (o.isXLine) return {o.LineX, LineY, 0};
        if (o.isYLine) return {0, LineY, 0};
        return {(LineY - o.d) / o.k, LineY, 0};
    }
    if (o.isXLine) return {o.LineX, o.LineX * k + d, 0};
    if (o.isYLine) return {(o.LineY - d) / k, o.LineY, 0};
    // y = x + 1 and y = -x + 3 meet at x = (3 - 1) / (1 + 1) = 1, y = 2. The two slopes must
    // differ.
    float x = (o.d - d) / (k - o.k);
    return {x, d + k * x, 0};
}

} // namespace classic
