/*
 * Derives the scale from the parent's height alone, then divides the parent's width by it, so that
 * the scaling cancels out across the width.
 */
#include "frame/lobby/strip_fit.h"

#include <algorithm>

namespace frame {

float StripFit::scaleFor(engine::Vec2 parentSize) const {
    if (designHeight <= 0) return 1;
    return std::clamp(parentSize.y / designHeight, minScale, maxScale);
}

void StripFit::apply() {
    auto* parent = owner().parent().get();
    if (!parent) return;
    const auto size = parent->size();
    const float scale = scaleFor(size);
    owner().setLocalScale(scale);
    // A parent 1600 wide at scale 0.8 gives a width of 2000, which is drawn as 1600.
    owner().setSizeDelta({size.x / scale, designHeight});
}

} // namespace frame
