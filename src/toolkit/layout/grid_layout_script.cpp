/*
 * Sizes the grid's square cells once, at start, so that the counted nodes fit in two rows.
 */
#include "toolkit/layout/grid_layout_script.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

int activeNodes(const engine::Node& node) {
    if (!node.activeInHierarchy()) return 0;
    int count = 1;
    for (auto& child : node.children())
        count += activeNodes(*child);
    return count;
}

} // namespace

void GridLayoutScript::onStart() {
    if (!gridLayoutGroup) gridLayoutGroup = get<engine::GridLayout>();
    if (!rect) rect = node();
    if (!gridLayoutGroup) return;
    // Leaves out the rect itself, which the count includes. Nodes at every depth count, so a child
    // with two active children adds 3.
    cellCount = activeNodes(*rect) - 1;
    auto& grid = *gridLayoutGroup;
    engine::Vec2 size = rect->size();
    // Padding is left, bottom, right, top.
    float h = (size.y - grid.padding.w - grid.padding.y - grid.spacing.y) * 0.5f;
    // Five cells need three columns; the floor of 1 avoids a division by zero when there are none.
    int columns = std::max(1, int(std::ceil(float(cellCount) / 2)));
    float w =
        (size.x - grid.padding.x - grid.padding.z - grid.spacing.x * float(columns - 1)) / float(columns);
    // The smaller side fits both the height and the width.
    float side = std::min(h, w);
    grid.cellSize = {side, side};
}

} // namespace toolkit
