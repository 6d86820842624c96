#pragma once

#include "engine/scene/node.h"

namespace widgets {

// A point of a rectangle: a corner, the middle of an edge, or the centre.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point in 0..1 of a rectangle (0, 0 is the lower left, y up).
engine::Vec2 alignPoint(Align align);

// Pins the node's own point `align` to the same point of its parent, moved by `offset` (units, y
// up): place(gear, Align::TopRight, {-16, -8}) keeps a gear 16 units from the right edge and 8
// from the top on every screen shape. Returns the node, so calls chain.
engine::Ref<engine::Node> place(engine::Ref<engine::Node> node, Align align, engine::Vec2 offset = {0, 0});

// Stretches the node across its parent's width (left and right insets) at a fixed height, pinned to
// the top or the bottom edge: bars along the screen's edges.
engine::Ref<engine::Node> spanWidth(engine::Ref<engine::Node> node, Align edge, float height,
                                    float inset = 0);

} // namespace widgets
