#include "engine/render/text/text_draw.h"

#include "engine/render/image_geometry.h"

#include <cmath>

namespace engine::render {
namespace {

Vec2 apply(const Mat4& m, Vec2 p) {
    const Vec4 r = m * Vec4(p.x, p.y, 0, 1);
    return {r.x, r.y};
}

bool movesOnly(const Mat4& m) {
    return m[0][0] == 1 && m[1][1] == 1 && m[0][1] == 0 && m[1][0] == 0 && m[0][3] == 0 && m[1][3] == 0;
}

struct Painter {
    DrawList& list;
    Mesh quad;
    Mat4 transform;
    MaterialParams material;

    // A rectangle whose colour runs from `bottom` at y0 to `top` at y1 of the line.
    void rect(const Rect& r, const Rect& uv, unsigned texture, const Color& bottom, const Color& top,
              float y0, float y1) {
        auto colorAt = [&](float y) {
            const float t = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.f, 1.f) : 0.f;
            return packPremultiplied(Color::lerp(bottom, top, t));
        };
        const std::uint32_t cb = colorAt(r.y), ct = colorAt(r.yMax());
        quad.clear();
        quad.addQuad({apply(transform, {r.x, r.y}), {uv.x, uv.y}, cb},
                     {apply(transform, {r.xMax(), r.y}), {uv.xMax(), uv.y}, cb},
                     {apply(transform, {r.xMax(), r.yMax()}), {uv.xMax(), uv.yMax()}, ct},
                     {apply(transform, {r.x, r.yMax()}), {uv.x, uv.yMax()}, ct});
        list.add(quad, {.texture = texture, .material = material});
    }
};

} // namespace

void drawText(DrawList& list, GlyphCache& cache, const TextLayout& layout, const TextStyle& style,
              const Mat4& transform, const Color& tint, const MaterialParams& material) {
    if (!style.fonts || (layout.glyphs.empty() && layout.strikes.empty())) return;
    const float k = layout.pixelScale;
    Painter paint{list, {}, transform, material};
    if (movesOnly(transform)) {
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
    auto lineSpan = [&](const PlacedGlyph& g) {
        const TextLine& line = layout.lines[std::size_t(g.line)];
        return std::pair{line.baseline + line.descent, line.baseline + line.ascent};
    };
    auto solid = [&](unsigned page) { return cache.solidUv(page); };

    // One pass draws every glyph with the same stroke (0: the glyph itself) in a single colour.
    auto strokePass = [&](float outlineScale, const Color& color, Vec2 offset) {
        const Color c = color * tint;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.sprite >= 0) continue;
            const float outline = g.outline * outlineScale;
            const GlyphImage& image = cache.get(fonts.font(g.font), g.glyph, g.pixelSize, outline, g.bold);
            if (image.width <= 0) continue;
            lastPage = image.texture;
            paint.rect(glyphRect(g, image, offset), image.uv, image.texture, c, c, 0, 0);
        }
        if (!lastPage) return;
        for (const StrikeLine& s : layout.strikes) {
            const float grow = s.outline * outlineScale / k;
            const Rect r{s.rect.x - grow + offset.x, s.rect.y - grow + offset.y, s.rect.width + 2 * grow,
                         s.rect.height + 2 * grow};
            paint.rect(r, solid(lastPage), lastPage, c, c, 0, 0);
        }
    };

    const bool hasOutline = style.outline.width > 0;
    if (style.shadow.offset != Vec2(0, 0) && style.shadow.color.a > 0)
        strokePass(hasOutline ? 1.f : 0.f, style.shadow.color, style.shadow.offset);
    if (hasOutline) strokePass(1.f, style.outline.color, {0, 0});

    for (const PlacedGlyph& g : layout.glyphs) {
        const SpanStyle& span = layout.styles[g.style];
        if (g.sprite >= 0) {
            const Sprite& s = layout.sprites[std::size_t(g.sprite)];
            Mesh& mesh = paint.quad;
            mesh.clear();
            buildSimpleImage(mesh, g.spriteRect, s, span.color.value_or(colors::white) * tint,
                             paint.transform);
            list.add(mesh, {.texture = s.textureId(), .material = material});
            continue;
        }
        const GlyphImage& image = cache.get(fonts.font(g.font), g.glyph, g.pixelSize, 0, g.bold);
        if (image.width <= 0) continue;
        lastPage = image.texture;
        const auto [y0, y1] = lineSpan(g);
        if (span.color) {
            const Color c = *span.color * tint;
            paint.rect(glyphRect(g, image, {0, 0}), image.uv, image.texture, c, c, 0, 0);
        } else if (style.gradient.enabled) {
            paint.rect(glyphRect(g, image, {0, 0}), image.uv, image.texture, style.gradient.bottom * tint,
                       style.gradient.top * tint, y0, y1);
        } else {
            const Color c = style.color * tint;
            paint.rect(glyphRect(g, image, {0, 0}), image.uv, image.texture, c, c, 0, 0);
        }
    }
    if (lastPage) {
        for (const StrikeLine& s : layout.strikes) {
            const SpanStyle& span = layout.styles[s.style];
            const Color c = (span.color               ? *span.color
                             : style.gradient.enabled ? style.gradient.top
                                                      : style.color) *
                            tint;
            paint.rect(s.rect, solid(lastPage), lastPage, c, c, 0, 0);
        }
    }
}

} // namespace engine::render
