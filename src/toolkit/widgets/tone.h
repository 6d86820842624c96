#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace widgets {

// The colours buttons, panels, bars and ribbons come in; the art has each in every state.
enum class Tone { Green, Red, Blue, Purple, Orange, Gold, Grey };

// The outlines of buttons: a stadium, a rounded rectangle, or a square for icons.
enum class Shape { Pill, Rounded, Square };

// The names the art uses ("green", "pill").
std::string_view toneName(Tone tone);
std::string_view shapeName(Shape shape);

// "ui/button/pill/green", "ui/button/pill/green_pressed", "ui/button/pill/green_disabled".
std::string buttonSprite(Shape shape, Tone tone, std::string_view state = {});

// The body colour of a tone, for tinting text and glows to match.
engine::Color toneColor(Tone tone);

// The dark ink under display text and glyphs.
inline constexpr engine::Color ink{0.165f, 0.059f, 0.239f, 1};

} // namespace widgets
