#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// A window onto a larger content node, moved by dragging, with inertia and an elastic edge. The
// view's own node is the viewport (give it a RectMask and a raycast graphic so it catches drags).
class ScrollView : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Node> content;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    Event<Vec2> onValueChanged;

    // 0..1 on each axis: (0, 0) shows the content's lower-left end, (1, 1) its upper-right end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    void onPointerDown(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

protected:
    void onLateUpdate() override;

private:
    // How far the content lies outside its allowed range (zero when inside).
    Vec2 overshoot(Vec2 contentPosition) const;
    Vec2 scrollRange() const;
    void moveContentTo(Vec2 position);

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 lastPosition_{0, 0};
    Vec2 velocity_{0, 0};
};

} // namespace engine
