#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>
#include <vector>

namespace toolkit {

// A smooth curve through anchor points: cubic segments between neighbouring anchors whose inner
// control points are the midpoint lines of the neighbours shifted onto each anchor, so the curve
// passes every anchor without a kink.
struct SmoothCurve {
    // How far the control points lean toward the anchor line and toward the neighbour's midpoint
    // (1 each is the plain smooth curve; the second is clamped to 0..1).
    float kCtrlPointToLine = 1;
    float kCtrlPointToNearPoint = 1;

    // The point between each anchor's two neighbour midpoints, at the share of its distances to them.
    // The neighbours wrap round: the first anchor's previous is the last. An anchor that sits on both
    // neighbours takes the middle (share 0.5).
    std::vector<engine::Vec3> biPoints(std::span<const engine::Vec3> anchors) const;
    // The two inner control points of every segment; the first starts on the first anchor and the
    // last ends on the last anchor.
    std::vector<std::array<engine::Vec3, 2>> controlPoints(std::span<const engine::Vec3> anchors) const;
    // (n - 1) * segmentCount samples at t = 1/segmentCount .. 1 of every segment: each segment ends
    // exactly on its end anchor, and the first anchor is not a sample. Empty below two anchors.
    std::vector<engine::Vec3> samples(std::span<const engine::Vec3> anchors, int segmentCount) const;
};

} // namespace toolkit
