/*
 * Defines small value types for colours and rectangles, with glm aliases for vectors and matrices.
 * Their operations return new values and leave the operands unchanged. Constructors neither clamp
 * nor check, so callers keep channels in 0..1 and sizes non-negative.
 */
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    // "#rrggbb" or "#rrggbbaa"; anything else gives white.
    static Color hex(std::string_view text);
    static constexpr Color rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included: white leaves a colour unchanged, and two half
    // alphas give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static Color lerp(const Color& from, const Color& to, float t);
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
// Black at zero alpha, so a lerp halfway to white gives 0.5 in every channel, a half-transparent
// grey.
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

// An axis-aligned rectangle: x, y is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    // All four edges count as inside: a point on the shared edge of two touching rectangles is in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    Rect intersect(const Rect& o) const;
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
