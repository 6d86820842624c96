#include "toolkit/widgets/bar_fit.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <iterator>

namespace widgets {

float BarFit::scale() const {
    const float width = owner().size().x;
    if (width <= 0 || designWidth <= 0) return 1;
    return std::min(1.f, width / designWidth);
}

void BarFit::onStart() {
    apply();
}

// Each control is scaled about its anchor, so it keeps its place along the bar. Controls that join
// later (a panel a component places on the bar as it starts) count as laid out for the design width.
void BarFit::apply() {
    const float share = scale();
    const bool changed = share != applied_;
    applied_ = share;
    // A child that spans the bar's width is only a group: its own children are the controls.
    std::vector<engine::Ref<engine::Node>> controls;
    for (const auto& child : owner().children()) {
        if (child->anchorMin().x == child->anchorMax().x) {
            controls.push_back(child);
            continue;
        }
        for (const auto& inner : child->children())
            controls.push_back(inner);
    }
    for (const auto& child : controls) {
        auto known = std::find_if(placed_.begin(), placed_.end(),
                                  [&child](const Placed& placed) { return placed.node == child; });
        if (known == placed_.end()) {
            placed_.push_back({child, child->anchoredPosition(), child->localScale()});
            known = std::prev(placed_.end());
        } else if (!changed) {
            continue;
        }
        known->node->setAnchoredPosition(known->position * share);
        known->node->setLocalScale(known->scale * share);
    }
}

} // namespace widgets
