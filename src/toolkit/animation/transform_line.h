#pragma once

#include "engine/scene/line_renderer.h"
#include "engine/scene/node.h"

#include <vector>

namespace toolkit {

// Threads a line renderer through a row of nodes.
//
//   TransformLine::UpdateLine(TransformLine::Children(dots), line);
namespace TransformLine {

// The direct children of the node, in order.
std::vector<engine::Ref<engine::Node>> Children(const engine::Ref<engine::Node>& parent);
// Gives the line one point per node, at the node's local position, in order. No nodes or no line:
// nothing changes.
void UpdateLine(const std::vector<engine::Ref<engine::Node>>& points,
                const engine::Ref<engine::LineRenderer>& line);

} // namespace TransformLine
} // namespace toolkit
