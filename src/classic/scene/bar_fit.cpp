/*
 * Shrinks a bar's children together when the bar is narrower than its design width.
 */
#include "classic/scene/bar_fit.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace classic {

float BarFit::scale() const {
    const float width = owner().size().x;
    if (width <= 0 || designWidth <= 0) return 1;
    return std::min(1.f, width / designWidth);
}

void BarFit::onStart() {
    for (const auto& child : owner().children())
        placed_.push_back({child, child->anchoredPosition(), child->localScale()});
    apply();
}

void BarFit::apply() {
    const float share = scale();
    if (share == applied_) return;
    applied_ = share;
    // Starting from the recorded layout keeps repeated fits from compounding: a width of 900
    // against 1200 gives 0.75 of the first positions and scales.
    for (const auto& [node, position, size] : placed_) {
        if (!node) continue;
        node->setAnchoredPosition(position * share);
        node->setLocalScale(size * share);
    }
}

} // namespace classic
