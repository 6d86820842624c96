#pragma once

#include "engine/scene/component.h"

namespace engine {

// Lays its active children out in a grid of equal cells, row by row from the top left (or column
// by column), after every step and whenever `rebuild` is called.
class GridLayout : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Vec4 padding{0, 0, 0, 0}; // left, bottom, right, top
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    Axis startAxis = Axis::Horizontal;
    // Where the block of cells sits inside the node when it is smaller: 0..1 on each axis (0, 1 is
    // the top left).
    Vec2 childAlignment{0, 1};

    void rebuild();
    // Columns and rows the current children need.
    std::pair<int, int> gridSize() const;
    // The size the node needs to hold every child (useful for scroll content).
    Vec2 preferredSize() const;

protected:
    void onStart() override { rebuild(); }
    void onLateUpdate() override { rebuild(); }
};

} // namespace engine
