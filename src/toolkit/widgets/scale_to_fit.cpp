/*
 * Sets a node's scale from the ratio of its parent's room to its own size.
 */
#include "toolkit/widgets/scale_to_fit.h"

#include <algorithm>

namespace widgets {

using namespace engine;

float ScaleToFit::fittingScale() const {
    const Vec2 own = owner().size();
    auto parent = owner().parent();
    if (!parent || own.x <= 0 || own.y <= 0) return 1;
    const Vec2 room = parent->size() - margin * 2.f;
    // The larger ratio leaves no gap; maxScale does not apply here.
    if (cover) return std::max(room.x / own.x, room.y / own.y);
    // Margins wider than the parent give 0, not a mirrored node.
    return std::clamp(std::min(room.x / own.x, room.y / own.y), 0.f, maxScale);
}

void ScaleToFit::apply() {
    owner().setLocalScale(fittingScale());
}

} // namespace widgets
