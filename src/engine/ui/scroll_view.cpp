/*
 * Moves a content node under a viewport by drag, glide and spring. A drag records where pointer
 * and content began and onDrag places the content relative to those starts. onLateUpdate measures
 * the speed while the drag lasts, then uses it to glide or pulls the content back to its edge.
 * overshoot is the shared measure of how far a position breaks the limits, and subtracting it
 * lands on the edge. Moves go through moveContentTo, which honours the axis switches and raises
 * onValueChanged.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gives way less the further it is pulled and never reaches viewSize: in a view of 1000, a pull of
// 100 shows as about 52 and a pull of 1000 as about 355. The sign of the pull is kept.
float rubber(float overStretch, float viewSize) {
    return (1 - 1 / ((std::abs(overStretch) * 0.55f / viewSize) + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

} // namespace

Vec2 ScrollView::scrollRange() const {
    if (!content) return {0, 0};
    Vec2 view = owner().rect().size();
    Vec2 size = content->rect().size() * Vec2(content->localScale());
    return glm::max(size - view, Vec2(0, 0));
}

// The content's edges must cover the viewport: its left edge at or left of the view's left edge,
// its right edge at or right of the view's right edge (likewise vertically).
Vec2 ScrollView::overshoot(Vec2 position) const {
    if (!content) return {0, 0};
    Rect view = owner().rect();
    Rect c = content->rect();
    Vec2 scale = Vec2(content->localScale());
    Vec2 lo = position + Vec2(c.x, c.y) * scale;
    Vec2 hi = position + Vec2(c.xMax(), c.yMax()) * scale;
    Vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float viewLo = axis ? view.y : view.x, viewHi = axis ? view.yMax() : view.xMax();
        float size = hi[axis] - lo[axis], room = viewHi - viewLo;
        if (size <= room) {
            // Content smaller than the view rests at the view's top (or left) edge.
            out[axis] = axis ? hi[axis] - viewHi : lo[axis] - viewLo;
        } else if (lo[axis] > viewLo) {
            // With a view from 0 to 100 and content from 20 to 300 this gives 20, and moving the
            // content by -20 closes the gap. A gap at the far edge gives a negative value instead.
            out[axis] = lo[axis] - viewLo;
        } else if (hi[axis] < viewHi) {
            out[axis] = hi[axis] - viewHi;
        }
    }
    return out;
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 0};
    Vec2 range = scrollRange();
    Rect view = owner().rect();
    Rect c = content->rect();
    Vec2 scale = Vec2(content->localScale());
    Vec3 p = content->localPosition();
    Vec2 lo = Vec2(p) + Vec2(c.x, c.y) * scale;
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float viewLo = axis ? view.y : view.x;
        // Content 300 wide in a view of 100 has a range of 200, so with its left edge 50 before
        // the view's this gives 0.25. An axis with nothing to scroll reports 0.
        out[axis] = range[axis] > 0 ? std::clamp((viewLo - lo[axis]) / range[axis], 0.f, 1.f) : 0.f;
    }
    return out;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    if (!content) return;
    Vec2 range = scrollRange();
    Rect view = owner().rect();
    Rect c = content->rect();
    Vec2 scale = Vec2(content->localScale());
    Vec3 p = content->localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (range[axis] <= 0) continue;
        float viewLo = axis ? view.y : view.x;
        float lo = viewLo - std::clamp(position[axis], 0.f, 1.f) * range[axis];
        // lo is where the content's lower edge must lie; taking off the scaled rectangle offset
        // turns it into the position of the content's pivot.
        p[axis] = lo - (axis ? c.y : c.x) * scale[axis];
    }
    moveContentTo(Vec2(p));
    velocity_ = {0, 0};
}

// Needs a content node, which its callers check. An unchanged position returns early, so the call
// from every onLateUpdate raises no event while the content rests.
void ScrollView::moveContentTo(Vec2 position) {
    Vec3 now = content->localPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == Vec2(now)) return;
    content->setLocalPosition({position.x, position.y, now.z});
    onValueChanged.raise(normalizedPosition());
}

void ScrollView::onPointerDown(const PointerEvent&) {
    velocity_ = {0, 0};
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    // Starts from the press position, not the present one, so the distance covered before the drag
    // began is made up and the grabbed point stays under the pointer.
    screenToLocal(owner(), e.pressPosition, pointerStart_);
    contentStart_ = Vec2(content->localPosition());
    lastPosition_ = contentStart_;
    velocity_ = {0, 0};
}

void ScrollView::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    Vec2 local;
    if (!screenToLocal(owner(), e.position, local)) return;
    // Worked out from the drag's start each time, so the rubber effect applies to the whole pull
    // and does not build up from event to event.
    Vec2 target = contentStart_ + (local - pointerStart_);
    if (movement == Movement::Elastic) {
        Vec2 over = overshoot(target);
        Vec2 view = owner().rect().size();
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0) target[axis] = target[axis] - over[axis] + rubber(over[axis], view[axis]);
    } else if (movement == Movement::Clamped) {
        target -= overshoot(target);
    }
    moveContentTo(target);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::onLateUpdate() {
    if (!content) return;
    float dt = time().unscaledDeltaTime;
    Vec2 position = Vec2(content->localPosition());
    if (dragging_) {
        Vec2 moved = (position - lastPosition_) / dt;
        // Averages the new speed with the old to smooth out jitter: from rest at a steady 400
        // units a second it reads 200, 300, 350. onEndDrag leaves this value for the glide.
        velocity_ = velocity_ + (moved - velocity_) * 0.5f;
        lastPosition_ = position;
        return;
    }
    Vec2 over = overshoot(position);
    Vec2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (movement == Movement::Elastic && over[axis] != 0) {
            // Spring back to the edge, critically damped.
            float pull = 1.f - std::exp(-dt / std::max(0.01f, elasticity) * 2.f);
            next[axis] = position[axis] - over[axis] * pull;
            // The exponential pull alone would only creep towards the edge, so the last half unit
            // is closed at once.
            if (std::abs(over[axis]) < 0.5f) next[axis] = position[axis] - over[axis];
            velocity_[axis] = 0;
        } else if (inertia && velocity_[axis] != 0) {
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
            next[axis] += velocity_[axis] * dt;
        }
    }
    if (movement == Movement::Clamped) next -= overshoot(next);
    lastPosition_ = next;
    moveContentTo(next);
}

} // namespace engine
