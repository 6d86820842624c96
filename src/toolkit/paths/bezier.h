#pragma once

#include "engine/core/math.h"

namespace toolkit {

// Bezier points, every component computed alike.
// Quadratic: (1 - t)^2 P0 + 2 t (1 - t) P1 + t^2 P2.
template <class V>
V quadraticBezier(float t, const V& p0, const V& p1, const V& p2) {
    float u = 1 - t;
    return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

// Cubic: (1 - t)^3 P0 + 3 (1 - t)^2 t P1 + 3 (1 - t) t^2 P2 + t^3 P3.
template <class V>
V cubicBezier(float t, const V& p0, const V& p1, const V& p2, const V& p3) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace toolkit
