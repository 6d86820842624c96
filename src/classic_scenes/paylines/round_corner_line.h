#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {
class LineRenderer;
}

namespace classic {

// Rounds the corners of a polyline: every interior corner becomes an arc of cornerPosCount points
// touching both legs at `radius` from the corner; points that lie straight between their neighbours
// stay single points.
class RoundCornerLine {
public:
    float startRadius = 0;
    float endRadius = 0; // kept for symmetry with startRadius; the arcs use `radius`
    float radius = 0;
    int cornerPosCount = 0;

    RoundCornerLine& Builder1(float start, float end, int count);

    // A polyline of fewer than three points comes back unchanged.
    std::vector<engine::Vec3> Round(const std::vector<engine::Vec3>& originPos) const;
    void Round(engine::LineRenderer& lineRenderer) const;

    // The arc for the corner at mid: one point when there is no corner there.
    static std::vector<engine::Vec3> RoundPath(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end,
                                               float size, int count);
};

} // namespace classic
