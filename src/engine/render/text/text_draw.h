#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/render/text/text_layout.h"

namespace engine::render {

// Appends a laid-out label to a draw list: shadows first, then outlines, then the fill (gradient
// or colour, markup colours winning) with inline sprites and strike-through lines, so no glyph's
// outline covers its neighbour's fill. `transform` maps the layout's local units to the canvas;
// when it only moves the label, the label is snapped to whole pixels to stay crisp. `tint`
// multiplies every colour (a canvas group's alpha, a fade). Glyphs are rasterised on first use.
void drawText(DrawList& list, GlyphCache& cache, const TextLayout& layout, const TextStyle& style,
              const Mat4& transform, const Color& tint = colors::white, const MaterialParams& material = {});

} // namespace engine::render
