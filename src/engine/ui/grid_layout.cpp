/*
 * Spreads a node's active children over equal cells, setting each child's anchors, size and
 * position. gridSize turns the child count and the constraint into columns and rows, preferredSize
 * turns those into a padded size, and rebuild uses both to align the block and then place the
 * children in order. No result is cached, so a changed field or child shows at the next rebuild.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int activeChildren(const Node& n) {
    int count = 0;
    for (auto& c : n.children())
        count += c->activeSelf() ? 1 : 0;
    return count;
}

} // namespace

std::pair<int, int> GridLayout::gridSize() const {
    int count = activeChildren(owner());
    if (count == 0) return {0, 0};
    int columns = 1, rows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        // Rounds up so that a part-filled last row counts: 7 children in 3 columns give (7 + 2) /
        // 3 = 3 rows.
        rows = (count + columns - 1) / columns;
        break;
    case Constraint::FixedRowCount:
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
        break;
    case Constraint::Flexible: {
        float width = owner().rect().width - padding.x - padding.z;
        // n cells need only n - 1 gaps, so one spacing is added before dividing: a width of 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 keeps float
        // rounding from losing an exact fit.
        columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
        break;
    }
    }
    if (startAxis == Axis::Vertical && constraint == Constraint::Flexible) std::swap(columns, rows);
    return {columns, rows};
}

Vec2 GridLayout::preferredSize() const {
    auto [columns, rows] = gridSize();
    return {padding.x + padding.z + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
            padding.y + padding.w + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayout::rebuild() {
    auto [columns, rows] = gridSize();
    if (columns == 0) return;
    Rect r = owner().rect();
    Vec2 block = preferredSize() - Vec2(padding.x + padding.z, padding.y + padding.w);
    Vec2 room{r.width - padding.x - padding.z, r.height - padding.y - padding.w};
    float left = r.x + padding.x + (room.x - block.x) * childAlignment.x;
    float top = r.yMax() - padding.w - (room.y - block.y) * (1 - childAlignment.y);
    int index = 0;
    for (auto& child : owner().children()) {
        if (!child->activeSelf()) continue;
        int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
        int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
        ++index;
        child->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child->setSizeDelta(cellSize);
        Vec2 pivot = child->pivot();
        float x = left + column * (cellSize.x + spacing.x) + cellSize.x * pivot.x;
        // y grows upwards, so rows step down from top and the pivot is measured from the cell's
        // upper edge.
        float y = top - row * (cellSize.y + spacing.y) - cellSize.y * (1 - pivot.y);
        child->setLocalPosition({x, y, child->localPosition().z});
    }
}

} // namespace engine
