#include "toolkit/util/rect_transform_extensions.h"

namespace toolkit::RectTransformExtensions {

engine::Vec2 GetSize(const engine::Node& rect) {
    return rect.size();
}

void SetSize(engine::Node& rect, engine::Vec2 newSize) {
    // Moving the lower-left corner by -delta * pivot and the upper-right one by delta * (1 - pivot)
    // grows the size delta by delta and leaves the anchored position (the pivot) in place.
    engine::Vec2 delta = newSize - rect.size();
    rect.setSizeDelta(rect.sizeDelta() + delta);
}

} // namespace toolkit::RectTransformExtensions
