#pragma once

#include "engine/core/math.h"

namespace classic {

// A straight line of the plane: vertical (isXLine, x = LineX), horizontal (isYLine, y = LineY) or
// y = k x + d.
// Used to find the centre of the arc that rounds a payline's corner.
struct KLine {
    bool isXLine = false;
    bool isYLine = false;
    float LineX = 0;
    float LineY = 0;
    float k = 0;
    float d = 0;

    // The line through two points.
    void Setup(engine::Vec3 p1, engine::Vec3 p2);
    // Slope k through p; isXLine and isYLine stay as they are.
    void Setup(float slope, engine::Vec3 p);

    float ComputeY(float x) const;
    float ComputeX(float y) const;
    // The perpendicular through p.
    KLine GetVerticalLine(engine::Vec3 p) const;
    engine::Vec3 ComputeIntersection(const KLine& other) const;
};

} // namespace classic
