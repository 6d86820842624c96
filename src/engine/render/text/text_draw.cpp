/*
 * Turns a finished text layout into textured quads, with one draw list entry for each glyph,
 * sprite or strike-through piece of a pass, in back-to-front order. The stroke passes and the fill
 * share one painter, which builds a mesh under the label's transform, hands it over and empties it
 * again. Glyph images come from the cache in pixels and are divided by the layout's pixel scale to
 * reach its units. The passes also share the texture of the last visible glyph, because
 * strike-through quads sample a solid block on that page.
 */
#include "engine/render/text/text_draw.h"

#include "engine/render/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

Vec2 apply(const Mat4& m, Vec2 p) {
    const Vec4 r = m * Vec4(p.x, p.y, 0, 1);
    return {r.x, r.y};
}

// Compares exactly, so the slightest rotation or scale turns off whole-pixel snapping.
bool movesOnly(const Mat4& m) {
    return m[0][0] == 1 && m[1][1] == 1 && m[0][1] == 0 && m[1][0] == 0 && m[0][3] == 0 && m[1][3] == 0;
}

struct Painter {
    DrawList& list;
    Mesh mesh;
    Mat4 transform;
    MaterialParams material;

    void quad(const Rect& r, const Rect& uv, std::uint32_t bottom, std::uint32_t top) {
        mesh.addQuad({apply(transform, {r.x, r.y}), {uv.x, uv.y}, bottom},
                     {apply(transform, {r.xMax(), r.y}), {uv.xMax(), uv.y}, bottom},
                     {apply(transform, {r.xMax(), r.yMax()}), {uv.xMax(), uv.yMax()}, top},
                     {apply(transform, {r.x, r.yMax()}), {uv.x, uv.yMax()}, top});
    }

    void flush(unsigned texture) {
        list.add(mesh, {.texture = texture, .material = material});
        mesh.clear();
    }

    void solid(const Rect& r, const Rect& uv, unsigned texture, const Color& color) {
        const std::uint32_t c = packPremultiplied(color);
        quad(r, uv, c, c);
        flush(texture);
    }

    // A glyph under a gradient that spans its line from `lineTop` down to `lineBottom`. It is cut
    // into strips at the gradient's stops so every stop shows, not only the two ends.
    void gradient(const Rect& r, const Rect& uv, unsigned texture, const TextGradient& g, const Color& tint,
                  float lineBottom, float lineTop) {
        const float span = lineTop - lineBottom;
        // Runs from 0 at the top of the line to 1 at the bottom. Parts of a glyph outside the
        // line's span take the end colours, and a line of no height uses 0 rather than dividing by
        // zero.
        auto tAt = [&](float y) { return span > 0 ? std::clamp((lineTop - y) / span, 0.f, 1.f) : 0.f; };
        auto colorAt = [&](float y) { return packPremultiplied(g.at(tAt(y)) * tint); };
        std::vector<float> cuts = {r.y, r.yMax()};
        for (const GradientStop& stop : g.stops) {
            // With a line from 0 to 20, a stop at 0.25 falls at y 15, so a glyph from 0 to 18
            // becomes strips 0 to 15 and 15 to 18.
            const float y = lineTop - stop.at * span;
            if (y > r.y && y < r.yMax()) cuts.push_back(y);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const float y0 = cuts[i], y1 = cuts[i + 1];
            // Stops that share a position, or a glyph of no height, give empty strips. Skipping
            // them also keeps `r.height` above zero in the divisions below.
            if (y1 <= y0) continue;
            const float v0 = uv.y + (y0 - r.y) / r.height * uv.height;
            const float v1 = uv.y + (y1 - r.y) / r.height * uv.height;
            quad({r.x, y0, r.width, y1 - y0}, {uv.x, v0, uv.width, v1 - v0}, colorAt(y0), colorAt(y1));
        }
        flush(texture);
    }
};

} // namespace

void drawText(DrawList& list, GlyphCache& cache, const TextLayout& layout, const TextStyle& style,
              const Mat4& transform, const Color& tint, const MaterialParams& material) {
    if (!style.fonts || (layout.glyphs.empty() && layout.strikes.empty())) return;
    const float k = layout.pixelScale;
    Painter paint{list, {}, transform, material};
    if (movesOnly(transform)) {
        // At scale 2 a shift of 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5. The layout has
        // already snapped its baselines and line starts to the same grid, so a whole-pixel shift
        // keeps them there.
        paint.transform[3][0] = std::round(transform[3][0] * k) / k;
        paint.transform[3][1] = std::round(transform[3][1] * k) / k;
    }
    FontFamily& fonts = *style.fonts;
    unsigned lastPage = 0;

    auto glyphRect = [&](const PlacedGlyph& g, const GlyphImage& image, Vec2 offset) {
        const float x0 = g.pen.x + image.left / k + offset.x;
        const float y1 = g.pen.y + image.top / k + offset.y;
        return Rect{x0, y1 - image.height / k, image.width / k, image.height / k};
    };

    // One pass draws every glyph with the same stroke width (canvas units, 0 for the glyph itself)
    // in a single colour, strike-through lines included.
    auto strokePass = [&](float width, const Color& color, Vec2 offset) {
        const Color c = color * tint;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.sprite >= 0) continue;
            const GlyphImage& image =
                cache.get(fonts.font(g.font), g.glyph, g.pixelSize, width * g.strokeScale, g.bold);
            if (image.width <= 0) continue;
            lastPage = image.texture;
            paint.solid(glyphRect(g, image, offset), image.uv, image.texture, c);
        }
        if (!lastPage) return;
        for (const StrikeLine& s : layout.strikes) {
            // `strokeScale` turns the width into pixels, as the cache wants. The line is in layout
            // units, so the pixel scale is divided out again.
            const float grow = width * s.strokeScale / k;
            const Rect r{s.rect.x - grow + offset.x, s.rect.y - grow + offset.y, s.rect.width + 2 * grow,
                         s.rect.height + 2 * grow};
            paint.solid(r, cache.solidUv(lastPage), lastPage, c);
        }
    };

    const float outline = std::max(style.outline.width, 0.f);
    // An outer outline no wider than the inner one adds no ring of its own, so it is treated as
    // absent. With widths 2 and 5 both are drawn, the wider first, and a ring of 3 stays visible.
    const float outer = style.outerOutline.width > outline ? style.outerOutline.width : 0.f;
    if (style.shadow.offset != Vec2(0, 0) && style.shadow.color.a > 0)
        strokePass(std::max(outline, outer), style.shadow.color, style.shadow.offset);
    if (outer > 0) strokePass(outer, style.outerOutline.color, {0, 0});
    if (outline > 0) strokePass(outline, style.outline.color, {0, 0});

    for (const PlacedGlyph& g : layout.glyphs) {
        const SpanStyle& span = layout.styles[g.style];
        if (g.sprite >= 0) {
            const Sprite& s = layout.sprites[std::size_t(g.sprite)];
            // Without a markup colour the sprite is multiplied by white, so the label's colour or
            // gradient does not dye it; `tint` still applies.
            buildSimpleImage(paint.mesh, g.spriteRect, s, span.color.value_or(colors::white) * tint,
                             paint.transform);
            paint.flush(s.textureId());
            continue;
        }
        const GlyphImage& image = cache.get(fonts.font(g.font), g.glyph, g.pixelSize, 0, g.bold);
        if (image.width <= 0) continue;
        lastPage = image.texture;
        const Rect r = glyphRect(g, image, {0, 0});
        if (span.color) {
            paint.solid(r, image.uv, image.texture, *span.color * tint);
        } else if (style.gradient.enabled) {
            const TextLine& line = layout.lines[std::size_t(g.line)];
            paint.gradient(r, image.uv, image.texture, style.gradient, tint, line.baseline + line.descent,
                           line.baseline + line.ascent);
        } else {
            paint.solid(r, image.uv, image.texture, style.color * tint);
        }
    }
    // No visible glyph was drawn, so there is no page to take the solid block from.
    if (!lastPage) return;
    for (const StrikeLine& s : layout.strikes) {
        const SpanStyle& span = layout.styles[s.style];
        const Color c = span.color               ? *span.color
                        : style.gradient.enabled ? style.gradient.at(0.5f)
                                                 : style.color;
        paint.solid(s.rect, cache.solidUv(lastPage), lastPage, c * tint);
    }
}

} // namespace engine::render
