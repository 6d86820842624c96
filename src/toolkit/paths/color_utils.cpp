/*
 * Unpacks packed colours into float channels, mixes two colours, and changes saturation by going
 * to hue, saturation and value and back.
 */
#include "toolkit/paths/color_utils.h"

#include <algorithm>
#include <cmath>

namespace toolkit::ColorUtils {

engine::Color Convert(std::uint32_t color) {
    return {float((color >> 24) & 0xff) / 255.f, float((color >> 16) & 0xff) / 255.f,
            float((color >> 8) & 0xff) / 255.f, float(color & 0xff) / 255.f};
}

engine::Color ConvertInt(int color) {
    // The cast makes the shifts work on unsigned bits; the top byte is ignored.
    auto c = std::uint32_t(color);
    return {float((c >> 16) & 0xff) / 255.f, float((c >> 8) & 0xff) / 255.f, float(c & 0xff) / 255.f, 1};
}

engine::Color UpdateS(float targetS, engine::Color color) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float delta = max - min;
    float h = 0;
    // Greys have no hue and keep 0, which is red: a grey of 0.5 with saturation 1 becomes (0.5, 0,
    // 0).
    if (delta > 0) {
        if (max == color.r)
            h = std::fmod((color.g - color.b) / delta + 6, 6.f);
        else if (max == color.g)
            h = (color.b - color.r) / delta + 2;
        else
            h = (color.r - color.g) / delta + 4;
    }
    float v = max;
    float s = std::clamp(targetS, 0.f, 1.f);
    // Back from hue (sixths of a turn), saturation and value.
    float c = v * s;
    // For (0.8, 0.6, 0.4) and saturation 1, `h` is 0.5, `c` 0.8, `x` 0.4 and `m` 0, giving (0.8,
    // 0.4, 0).
    float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

engine::Color Blend(engine::Color c1, engine::Color c2, float b1, float b2) {
    // The weights need not sum to 1 and nothing is clamped, so channels can pass 1.
    return {c1.r * b1 + c2.r * b2, c1.g * b1 + c2.g * b2, c1.b * b1 + c2.b * b2, c1.a * b1 + c2.a * b2};
}

} // namespace toolkit::ColorUtils
