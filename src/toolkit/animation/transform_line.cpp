/*
 * Turns a list of nodes into the point list of a line renderer by copying local positions, so the
 * nodes should share one parent.
 */
#include "toolkit/animation/transform_line.h"

namespace toolkit::TransformLine {

std::vector<engine::Ref<engine::Node>> Children(const engine::Ref<engine::Node>& parent) {
    if (!parent) return {};
    return parent->children();
}

void UpdateLine(const std::vector<engine::Ref<engine::Node>>& points,
                const engine::Ref<engine::LineRenderer>& line) {
    if (points.empty() || !line) return;
    std::vector<engine::Vec3> positions;
    positions.reserve(points.size());
    // A null node gives a zero point, keeping the count.
    for (auto& point : points)
        positions.push_back(point ? point->localPosition() : engine::Vec3{});
    line->setPositions(std::move(positions));
}

} // namespace toolkit::TransformLine
