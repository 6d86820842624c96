/*
 * Rasterises glyphs with FreeType on first use and packs them into texture pages, handing out the
 * texture id and uv rectangle to draw them with. `get` looks up a key and on a miss calls
 * `rasterise`, which loads, emboldens, strokes, renders and uploads the glyph, and asks `addPage`
 * for room when the last page has none. Each page also carries a small solid block, found through
 * `solidUv`, in the same texture as its glyphs.
 */
#include "engine/render/text/glyph_cache.h"

#include "engine/core/log.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <ft2build.h>

#include <cmath>
#include <functional>

namespace engine::render {
namespace {

constexpr int glyphPadding = 1;
constexpr int solidSize = 4;

} // namespace

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.font);
    for (std::size_t v :
         {std::size_t(k.glyph), std::size_t(k.pixelSize), std::size_t(k.outline), std::size_t(k.bold)})
        h = h * 1000003u ^ v;
    return h;
}

GlyphCache::GlyphCache(int pageSize, std::size_t maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

GlyphCache::~GlyphCache() {
    // Freed through the FreeType library it was created from, so a font holding that library must
    // still be alive here.
    if (stroker_) FT_Stroker_Done(static_cast<FT_Stroker>(stroker_));
}

// Glyph entries name page textures, so both go together. References returned by `get` end here.
void GlyphCache::clear() {
    glyphs_.clear();
    pages_.clear();
}

GlyphCache::Page& GlyphCache::addPage() {
    Page page{Texture::coverage(pageSize_, pageSize_), SkylinePacker(pageSize_, pageSize_), {}};
    // The solid block sits in the corner with a margin so filtering never reads past it.
    const int block = solidSize + 2 * glyphPadding;
    // Goes in first because the upload below writes at the corner without asking the packer where
    // the block landed.
    page.packer.insert(block, block);
    std::vector<std::uint8_t> full(std::size_t(solidSize * solidSize), 255);
    page.texture->updateCoverage(glyphPadding, glyphPadding, solidSize, solidSize, full.data(), solidSize);
    // On a 512 page the solid rectangle starts at 2/512 and spans 2/512, leaving one opaque texel
    // around it.
    const float s = float(pageSize_);
    // The middle of the block, clear of its filtered edge.
    page.solid = {(glyphPadding + 1.f) / s, (glyphPadding + 1.f) / s, (solidSize - 2.f) / s,
                  (solidSize - 2.f) / s};
    pages_.push_back(std::move(page));
    return pages_.back();
}

Rect GlyphCache::solidUv(unsigned texture) const {
    for (const Page& p : pages_)
        if (p.texture->id() == texture) return p.solid;
    return {0, 0, 0, 0};
}

const GlyphImage& GlyphCache::get(Font& font, unsigned glyph, int pixelSize, float outline, bool bold) {
    // The outline width is rounded to 1/64 px and rasterised at that value, so 1.5 and 1.501 both
    // become 96 and share an entry. Failed and empty glyphs are cached too.
    const Key key{&font, glyph, pixelSize, int(std::lround(outline * 64)), bold};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, rasterise(font, glyph, pixelSize, float(key.outline) / 64.f, bold))
        .first->second;
}

GlyphImage GlyphCache::rasterise(Font& font, unsigned glyph, int pixelSize, float outline, bool bold) {
    GlyphImage result;
    FT_Face face = static_cast<FT_Face>(font.faceAt(pixelSize));
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return result;
    // Done on the slot, before `FT_Get_Glyph` copies it. The strength is a 24th of the size in
    // 1/64 px: 48 px gives 128, or 2 px.
    if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, FT_Pos(std::lround(pixelSize * 64 / 24.f)));
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(face->glyph, &g)) return result;
    if (outline > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!stroker_) {
            FT_Stroker s = nullptr;
            FT_Stroker_New(face->glyph->library, &s);
            stroker_ = s;
        }
        auto* stroker = static_cast<FT_Stroker>(stroker_);
        FT_Stroker_Set(stroker, FT_Fixed(std::lround(outline * 64)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, filled, is the glyph grown by the radius.
        FT_Glyph_StrokeBorder(&g, stroker, false, true);
    }
    // On success this frees the outline and puts the bitmap in `g`; on failure `g` is unchanged,
    // so either way one `FT_Done_Glyph` is owed.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        FT_Done_Glyph(g);
        return result;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int w = int(bitmap.width), h = int(bitmap.rows);
    result.left = float(bitmapGlyph->left);
    result.top = float(bitmapGlyph->top);
    if (w > 0 && h > 0 && w + 2 * glyphPadding <= pageSize_ && h + 2 * glyphPadding <= pageSize_) {
        std::optional<SkylinePacker::Position> at;
        // Only the newest page is tried; gaps in older ones are not filled.
        Page* page = pages_.empty() ? nullptr : &pages_.back();
        if (page) at = page->packer.insert(w + 2 * glyphPadding, h + 2 * glyphPadding);
        if (!at) {
            page = &addPage();
            at = page->packer.insert(w + 2 * glyphPadding, h + 2 * glyphPadding);
        }
        // FreeType rows run top-down; the page is y-up, so copy them bottom row first.
        std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h));
        for (int r = 0; r < h; ++r) {
            // `pitch` is the distance between rows and can exceed the width, so rows are copied
            // one by one; with h = 10, row 0 lands at 9.
            const unsigned char* src = bitmap.buffer + std::ptrdiff_t(r) * bitmap.pitch;
            std::copy(src, src + w, rows.begin() + std::ptrdiff_t(h - 1 - r) * w);
        }
        const int x = at->x + glyphPadding, y = at->y + glyphPadding;
        page->texture->updateCoverage(x, y, w, h, rows.data(), w);
        const float s = float(pageSize_);
        result.texture = page->texture->id();
        result.uv = {float(x) / s, float(y) / s, float(w) / s, float(h) / s};
        result.width = float(w);
        result.height = float(h);
    } else if (w > 0 && h > 0) {
        Log::warning("Glyph {} at {} px is too large for the glyph cache", glyph, pixelSize);
    }
    FT_Done_Glyph(g);
    return result;
}

} // namespace engine::render
