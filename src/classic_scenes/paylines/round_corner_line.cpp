/*
 * Each interior point of a polyline goes with its two neighbours to RoundPath, which swaps it for
 * points on a circle touching both legs, while the first and last points are copied as they are.
 */
#include "classic_scenes/paylines/round_corner_line.h"

#include "classic_scenes/paylines/k_line.h"
#include "classic_scenes/paylines/math_ex.h"
#include "engine/scene/line_renderer.h"

namespace classic {

RoundCornerLine& RoundCornerLine::Builder1(float start, float end, int count) {
    startRadius = start;
    endRadius = end;
    radius = start;
    cornerPosCount = count;
    return *this;
}

std::vector<engine::Vec3> RoundCornerLine::Round(const std::vector<engine::Vec3>& origin) const {
    if (origin.size() < 3) return origin;
    std::vector<engine::Vec3> out{origin.front()};
    for (std::size_t i = 1; i + 1 < origin.size(); ++i)
        for (auto p : RoundPath(origin[i - 1], origin[i], origin[i + 1], radius, cornerPosCount))
            out.push_back(p);
    out.push_back(origin.back());
    return out;
}

// The result replaces the renderer's own points, so a second call would treat the arc points as
// corners and round them again.
void RoundCornerLine::Round(engine::LineRenderer& lineRenderer) const {
    lineRenderer.setPositions(Round(lineRenderer.positions));
}

std::vector<engine::Vec3> RoundCornerLine::RoundPath(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end,
                                                     float size, int count) {
    // Legs on one line have parallel perpendiculars that never meet, so the circle centre below
    // can be computed only past this check.
    if (MathEx::SameLine(start, mid, end)) return {mid};
    engine::Vec3 a = MathEx::Move(start - mid, mid, size);
    engine::Vec3 b = MathEx::Move(end - mid, mid, size);
    KLine l1;
    l1.Setup(start, mid);
    KLine l2;
    l2.Setup(mid, end);
    engine::Vec3 c = l1.GetVerticalLine(a).ComputeIntersection(l2.GetVerticalLine(b));
    float r = MathEx::Length(a - c);
    std::vector<engine::Vec3> out(static_cast<std::size_t>(count));
    if (count <= 0) return out;
    out.front() = a;
    out.back() = b;
    // The spacing is i / count, not i / (count - 1): the last step before B is a little longer.
    for (int i = 1; i < count - 1; ++i) {
        float x = a.x + (b.x - a.x) * static_cast<float>(i) / static_cast<float>(count);
        // A vertical at x cuts the circle twice; the cut nearer mid.y lies on the side facing the
        // corner, and the other would bulge the line away from it.
        auto [low, high] = MathEx::ComputeCircleY(c, r, x);
        out[static_cast<std::size_t>(i)] = {x, MathEx::MoreNear(low, high, mid.y), 0};
    }
    return out;
}

} // namespace classic
