/*
 * Computes control points and samples for a chain of cubic segments. samples builds on
 * controlPoints, which builds on biPoints, and each call derives its result afresh from the
 * anchors, storing nothing. The two factors act only on the control points, never on the
 * bi-points.
 */
#include "toolkit/paths/smooth_curve.h"

#include "toolkit/paths/bezier.h"

#include <algorithm>

namespace toolkit {

std::vector<engine::Vec3> SmoothCurve::biPoints(std::span<const engine::Vec3> anchors) const {
    std::size_t n = anchors.size();
    std::vector<engine::Vec3> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec3& a = anchors[i];
        const engine::Vec3& next = anchors[(i + 1) % n];
        // Adding n first keeps the unsigned index from going below zero: for i = 0 and n = 4 this
        // gives 3.
        const engine::Vec3& previous = anchors[(i + n - 1) % n];
        engine::Vec3 midNext = (a + next) * 0.5f;
        engine::Vec3 midPrevious = (a + previous) * 0.5f;
        float toNext = glm::length(a - next), toPrevious = glm::length(a - previous);
        float sum = toNext + toPrevious;
        // On a straight line the bi-point falls on the anchor. With the anchor at 0, the next at
        // 30 and the previous at -10, the midpoints are 15 and -5, the share is 30 / 40 = 0.75,
        // and 15 - 20 * 0.75 = 0.
        float r = sum > 0 ? std::clamp(toNext / sum, 0.f, 1.f) : 0.5f;
        out[i] = midNext + (midPrevious - midNext) * r;
    }
    return out;
}

std::vector<std::array<engine::Vec3, 2>>
SmoothCurve::controlPoints(std::span<const engine::Vec3> anchors) const {
    std::size_t n = anchors.size();
    if (n < 2) return {};
    auto bi = biPoints(anchors);
    float kN = std::clamp(kCtrlPointToNearPoint, 0.f, 1.f), kL = kCtrlPointToLine;
    std::vector<std::array<engine::Vec3, 2>> out(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        engine::Vec3 mid = (anchors[i] + anchors[i + 1]) * 0.5f;
        // With both factors at 1 this reduces to mid + anchor - bi, the segment's midpoint moved
        // by the step from the bi-point to the anchor.
        out[i][0] = bi[i] + (mid - bi[i]) * kN + (anchors[i] - bi[i]) * kL;
        out[i][1] = bi[i + 1] + (mid - bi[i + 1]) * kN + (anchors[i + 1] - bi[i + 1]) * kL;
    }
    // The bi-points of the two end anchors depend on the opposite end through the wrap-round,
    // which means nothing on an open line, so the outer control points are set to the anchors.
    out.front()[0] = anchors.front();
    out.back()[1] = anchors.back();
    return out;
}

std::vector<engine::Vec3> SmoothCurve::samples(std::span<const engine::Vec3> anchors,
                                               int segmentCount) const {
    if (anchors.size() < 2 || segmentCount <= 0) return {};
    auto control = controlPoints(anchors);
    std::vector<engine::Vec3> out;
    out.reserve((anchors.size() - 1) * std::size_t(segmentCount));
    // The end of one segment is the start of the next, so counting j from 1 keeps shared anchors
    // from appearing twice.
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i)
        for (int j = 1; j <= segmentCount; ++j)
            out.push_back(cubicBezier(float(j) / float(segmentCount), anchors[i], control[i][0],
                                      control[i][1], anchors[i + 1]));
    return out;
}

} // namespace toolkit
