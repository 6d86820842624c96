/*
 * Turns an Align into a 0..1 point and pins nodes by giving their anchors and pivot that same
 * point.
 */
#include "toolkit/widgets/place.h"

namespace widgets {

using namespace engine;

// Reads the enum as rows of three: Right is 5, so column 2 and row 1 give {1, 0.5}.
Vec2 alignPoint(Align align) {
    const int i = int(align);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

Ref<Node> place(Ref<Node> node, Align align, Vec2 offset) {
    // Read before the anchors change, since a stretched node's size depends on them.
    const Vec2 size = node->size();
    const Vec2 at = alignPoint(align);
    node->setAnchors(at, at);
    node->setPivot(at);
    node->setSizeDelta(size);
    node->setAnchoredPosition(offset);
    return node;
}

Ref<Node> spanWidth(Ref<Node> node, Align edge, float height, float inset) {
    const float y = alignPoint(edge).y;
    node->setAnchors({0, y}, {1, y});
    node->setPivot({0.5f, y});
    // Relative to the anchored width: an inset of 10 in a parent 300 wide leaves 280.
    node->setSizeDelta({-2 * inset, height});
    node->setAnchoredPosition({0, 0});
    return node;
}

} // namespace widgets
