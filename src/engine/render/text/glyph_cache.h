#pragma once

#include "engine/core/math.h"
#include "engine/render/atlas_packer.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::render {

// A rasterised glyph in a cache page. Offsets and size are in pixels relative to the pen position
// on the baseline, y up.
struct GlyphImage {
    unsigned texture = 0;
    Rect uv{};
    float left = 0;   // from the pen to the bitmap's left edge
    float top = 0;    // from the baseline up to the bitmap's top edge
    float width = 0;  // bitmap size
    float height = 0; // (0 for blank glyphs such as spaces)
};

// Rasterises glyphs on first use into coverage pages (single channel, sampled as premultiplied
// white) at the exact pixel size they are shown at, so text stays sharp at any screen scale.
// Outlines are separate entries, a stroked copy of the glyph. Needs a current GL context.
class GlyphCache {
public:
    // More than `maxPages` pages make the cache overfull: its owner drops it between frames, so
    // text shown at many sizes over a long run does not hold on to glyphs nobody draws any more.
    explicit GlyphCache(int pageSize = 1024, std::size_t maxPages = 8);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // `outline` is the stroke radius in pixels, 0 for the plain glyph; `bold` thickens it.
    const GlyphImage& get(Font& font, unsigned glyph, int pixelSize, float outline = 0, bool bold = false);

    // A block of full coverage on the page that glyphs use, for strike-through lines that batch
    // with the text. `texture` is a page's GL name.
    Rect solidUv(unsigned texture) const;

    // Drops every glyph and page (after a language change, or when the pages grow too many).
    void clear();
    std::size_t pageCount() const { return pages_.size(); }
    bool overfull() const { return pages_.size() > maxPages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        SkylinePacker packer;
        Rect solid;
    };
    struct Key {
        const Font* font;
        unsigned glyph;
        int pixelSize;
        int outline; // in 1/64 px
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    GlyphImage rasterise(Font& font, unsigned glyph, int pixelSize, float outline, bool bold);
    Page& addPage();

    int pageSize_;
    std::size_t maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<Key, GlyphImage, KeyHash> glyphs_;
    void* stroker_ = nullptr;
};

} // namespace engine::render
