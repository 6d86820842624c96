#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

// One pointer event as a handler sees it. Positions are in screen pixels (y up); use
// `screenToLocal` to turn them into a node's own space.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Ref<Node> pressed; // the node that took the press
    Ref<Node> hit;     // the topmost node under the pointer now
};

// Handlers are found on the hit node or the nearest parent that has one, as with any pointer UI.
// They receive events also at time scale 0, while their component is active and enabled.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

// Sent to the node that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// Sent when the pointer goes down and up over the same handler and no other node took a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// A drag starts on the first held step after the press and calls onDrag on every held step.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

// Turns a screen point into a point in the node's own space (its pivot at the origin). False when
// the node's plane is seen edge-on.
bool screenToLocal(const Node& node, Vec2 screenPoint, Vec2& localPoint);
// Where a node's own point lies on screen, in pixels.
Vec2 localToScreen(const Node& node, Vec2 localPoint);

} // namespace engine
