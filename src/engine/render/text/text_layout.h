#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::render {

// Where text sits in its box: the block vertically, each line horizontally.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum class TextOverflow {
    // Lines that do not fit the box's height are drawn anyway, beyond it.
    Overflow,
    // Lines below the box are dropped (the first line always stays).
    Truncate,
};

struct TextOutline {
    // Stroke width in canvas units at the label's size; 0 for none. The game's display text uses
    // about a sixth of the size.
    float width = 0;
    Color color = colors::black;
};

struct GradientStop {
    // 0 at the top of the line, 1 at its bottom.
    float at = 0;
    Color color = colors::white;
};

// A vertical fill over each line's height. Two colours, or any number of stops (the game's gold
// has five); stops, when given, take the place of top and bottom.
struct TextGradient {
    bool enabled = false;
    Color top = colors::white;
    Color bottom = colors::white;
    std::vector<GradientStop> stops{};

    // The colour at `t`, 0 at the top and 1 at the bottom.
    Color at(float t) const;
};

struct TextShadow {
    // Offset in canvas units (y up, so a shadow below has a negative y); zero for none.
    Vec2 offset{0, 0};
    Color color{0, 0, 0, 0.6f};
};

// How a label looks and fits. Sizes are in canvas units; the renderer's pixel scale turns them
// into the pixel sizes glyphs are rasterised at.
struct TextStyle {
    std::shared_ptr<FontFamily> fonts;
    float size = 32;
    Color color = colors::white;
    TextGradient gradient{};
    TextOutline outline{};
    // A second stroke under the first, wider, for the layered rims of logos (a dark rim around a
    // gold one). Its width counts from the glyph's edge, so it must exceed the outline's to show.
    TextOutline outerOutline{};
    TextShadow shadow{};
    TextAnchor anchor = TextAnchor::Center;
    // Distance between baselines as a multiple of the line's height.
    float lineSpacing = 1;
    // Breaks lines at spaces (and between CJK characters) to stay inside the box's width.
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // Shrink to fit: the largest size between minSize and maxSize (0: `size`) at which the text fits
    // the box; minSize when nothing fits.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 0;
    // Reads markup (colour, size, strike-through, bold, inline sprites); off shows tags as typed.
    bool richText = true;
};

// Finds the sprite for <sprite name=...>; null when there is none (the tag then shows nothing).
using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

// A glyph or inline sprite in place. Positions are in the label's local units.
struct PlacedGlyph {
    Vec2 pen;     // on the baseline
    int font = 0; // index in the style's font family
    unsigned glyph = 0;
    int pixelSize = 0;
    // Pixels per canvas unit of stroke width for this glyph: the pixel scale times its size
    // relative to the label's, so strokes grow with <size> and shrink with best fit.
    float strokeScale = 1;
    bool bold = false;
    int line = 0;
    std::uint16_t style = 0;
    int sprite = -1; // index in TextLayout::sprites for an inline sprite
    Rect spriteRect{};
};

struct TextLine {
    float x = 0;     // left edge after alignment
    float width = 0; // without trailing spaces
    float baseline = 0;
    float ascent = 0;  // above the baseline
    float descent = 0; // below it, negative
};

struct StrikeLine {
    Rect rect;
    std::uint16_t style = 0;
    float strokeScale = 1;
};

// The result of laying out a label: everything drawText needs, plus its measurements.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<StrikeLine> strikes;
    std::vector<Sprite> sprites;
    std::vector<SpanStyle> styles;
    // The size actually used (after shrink to fit).
    float size = 0;
    float pixelScale = 1;
    // The union of the lines' boxes.
    Rect bounds{};
    // Whether every line fits the box's width and the block its height.
    bool fits = true;
};

// Lays out `text` (UTF-8, markup when the style says so) inside `box` (local units). `pixelScale`
// is framebuffer pixels per canvas unit times the node's own scale, so glyphs are rasterised at
// the size they appear.
TextLayout layoutText(std::string_view text, const TextStyle& style, const Rect& box, float pixelScale,
                      const SpriteLookup& sprites = {});

// The size the text wants: its widest line and its height, wrapped at `maxWidth` when that is
// above 0 and the style wraps. For layout groups and content-sized labels.
Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth, float pixelScale,
                 const SpriteLookup& sprites = {});

} // namespace engine::render
