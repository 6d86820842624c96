/*
 * Parses and blends colours and intersects rectangles; bad input gives a fallback value, not an
 * error.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>

namespace engine {

Color Color::hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return colors::white;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first non-hex character, so "12g456" fails the end check.
    if (ec != std::errc() || end != text.data() + text.size()) return colors::white;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (text.size() == 6) value = (value << 8) | 0xff;
    return rgb8(std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                std::uint8_t(value));
}

// t is not clamped: values outside 0..1 extrapolate.
Color Color::lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rect Rect::intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Spans 0..2 and 5..6 give x0 = 5 and x1 = 2; the width of -3 becomes 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

} // namespace engine
