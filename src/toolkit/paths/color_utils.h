#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace toolkit {

// Colour conversions of the payline displays.
namespace ColorUtils {

// 0xRRGGBBAA, each byte over 255.
engine::Color Convert(std::uint32_t color);
// 0xRRGGBB, opaque.
engine::Color ConvertInt(int color);
// The colour with its saturation (hue, saturation, value) replaced by `targetS`; opaque.
engine::Color UpdateS(float targetS, engine::Color color);
// c1 * b1 + c2 * b2 on all four channels.
engine::Color Blend(engine::Color c1, engine::Color c2, float b1, float b2);

} // namespace ColorUtils

} // namespace toolkit
