/*
 * Draws labels, keeping their layouts and sharing fonts and glyphs across a world. paint asks
 * layout for the placed glyphs, which are worked out again only when one of the compared inputs
 * has changed, and hands them to the renderer with the world's glyph cache. TextSystem owns the
 * font families and that cache, and clears the glyphs at the start of a step, raising rebuilt for
 * each font name. Each label's Cache is changed from const methods through its pointer.
 */
#include "engine/ui/text.h"

#include "engine/assets/resources.h"
#include "engine/render/text/font.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/render/text/text_draw.h"

#include <map>

namespace engine {
namespace {

// Fonts and glyph pages of one world, shared by all its labels.
class TextSystem : public System {
public:
    explicit TextSystem(World& world) : world_(world) {}

    std::shared_ptr<render::FontFamily> family(const std::string& primary) {
        auto& res = resources(world_);
        // fallbacks_ must stay the chain that the stored families were built with, because step
        // compares it to detect a change. It is therefore read only while no family exists.
        if (families_.empty()) fallbacks_ = res.fallbackFonts();
        auto& f = families_[primary];
        if (!f) {
            std::vector<std::string> files;
            // The order of files is the order of preference: the primary font first, then the
            // fallbacks. A font without a file is left out, so the list can end up empty.
            if (auto file = res.fontFile(primary); !file.empty()) files.push_back(file.string());
            for (auto& fallback : fallbacks_)
                if (auto file = res.fontFile(fallback); !file.empty()) files.push_back(file.string());
            f = render::FontFamily::load(files);
        }
        return f;
    }

    render::GlyphCache& glyphs() {
        if (!glyphs_) glyphs_ = std::make_unique<render::GlyphCache>();
        return *glyphs_;
    }

    // Pages are only dropped here, before anything is drawn, never while a frame's draw list
    // still refers to them.
    // A new fallback chain drops the families made with the old one (labels lay out again with
    // the new, as they compare families) and their glyphs with them.
    void step(StepPhase phase) override {
        if (phase != StepPhase::Input) return;
        const bool newChain = !families_.empty() && fallbacks_ != resources(world_).fallbackFonts();
        if (!newChain && (!glyphs_ || !glyphs_->overfull())) return;
        if (glyphs_) glyphs_->clear();
        std::vector<std::string> names;
        // The names are copied first, since clearing families_ destroys its keys and the handlers
        // of rebuilt may ask for families again.
        for (const auto& [name, family] : families_)
            names.push_back(name);
        if (newChain) families_.clear();
        for (const auto& name : names)
            rebuilt.raise(name);
    }

    Event<const std::string&> rebuilt;

private:
    World& world_;
    std::map<std::string, std::shared_ptr<render::FontFamily>> families_;
    // The fallback chain the families were made with.
    std::vector<std::string> fallbacks_;
    std::unique_ptr<render::GlyphCache> glyphs_;
};

} // namespace

struct Text::Cache {
    std::string text;
    std::string font;
    std::shared_ptr<render::FontFamily> family;
    Rect box;
    float pixelScale = 0;
    Color color;
    render::TextLayout layout;
    // False until the first layout and after fontTextureChanged; shownSize then falls back to the
    // style's size.
    bool valid = false;
    // The style fields that change the layout, compared by value.
    float size = 0, minSize = 0, maxSize = 0, lineSpacing = 0, outline = 0;
    bool wrap = false, bestFit = false, richText = false;
    render::TextAnchor anchor{};
    render::TextOverflow overflow{};
};

Text::Text() : cache_(std::make_shared<Cache>()) {
    // Labels let the pointer through, so a tap on a button's caption reaches the graphic beneath
    // it.
    raycastTarget = false;
}

void Text::setDisplayOutline(Color color) {
    // The width is taken from the size at this moment: size 40 gives 4, and a later setFontSize
    // leaves it at 4.
    style.outline.width = style.size / 10;
    style.outline.color = color;
}

render::TextStyle Text::resolvedStyle() const {
    render::TextStyle s = style;
    // Whatever fonts and colour the public style holds are replaced here, so setting them there
    // has no effect.
    s.fonts = owner().world().system<TextSystem>().family(font);
    s.color = color_;
    return s;
}

const render::TextLayout& Text::layout(float pixelScale) const {
    Cache& c = *cache_;
    Rect box = owner().rect();
    const auto family = owner().world().system<TextSystem>().family(font);
    // Families are compared by pointer, which is how a label notices that a new fallback chain
    // replaced its fonts. The colour is not compared, so a fade does not cause a new layout; paint
    // passes the current colour with the style.
    bool same = c.valid && c.text == text_ && c.font == font && c.family == family && c.box == box &&
                c.pixelScale == pixelScale && c.size == style.size && c.minSize == style.minSize &&
                c.maxSize == style.maxSize && c.lineSpacing == style.lineSpacing &&
                c.outline == style.outline.width && c.wrap == style.wrap && c.bestFit == style.bestFit &&
                c.richText == style.richText && c.anchor == style.anchor && c.overflow == style.overflow;
    if (same) return c.layout;
    auto s = resolvedStyle();
    auto& res = resources(owner().world());
    // Without a usable font the empty layout is stored as valid too, and paint stops at its empty
    // glyph list.
    c.layout = s.fonts && !s.fonts->empty()
                   ? render::layoutText(text_, s, box, pixelScale,
                                        [&res](std::string_view name) -> const render::Sprite* {
                                            auto sprite = res.sprite(name);
                                            return sprite.get();
                                        })
                   : render::TextLayout{};
    c.text = text_, c.font = font, c.family = s.fonts, c.box = box, c.pixelScale = pixelScale, c.valid = true;
    c.size = style.size, c.minSize = style.minSize, c.maxSize = style.maxSize,
    c.lineSpacing = style.lineSpacing;
    c.outline = style.outline.width, c.wrap = style.wrap, c.bestFit = style.bestFit,
    c.richText = style.richText;
    c.anchor = style.anchor, c.overflow = style.overflow;
    return c.layout;
}

// Measured anew on each call, without reading or changing the cached layout.
Vec2 Text::preferredSize(float maxWidth) const {
    auto s = resolvedStyle();
    if (!s.fonts || s.fonts->empty()) return {0, 0};
    return render::measureText(text_, s, maxWidth, 1.f);
}

void Text::fontTextureChanged() {
    cache_->valid = false;
}

Event<const std::string&>& fontTextureRebuilt(World& world) {
    return world.system<TextSystem>().rebuilt;
}

float Text::shownSize() const {
    return cache_->valid ? cache_->layout.size : style.size;
}

void Text::paint(PaintContext& c) const {
    if (text_.empty() || color_.a * c.alpha <= 0) return;
    // The lower bound keeps a label that is scaled down to almost nothing from being laid out at a
    // scale near zero. l refers into the cache, so it holds only until the next new layout.
    const auto& l = layout(std::max(0.25f, c.pixelsPerUnit));
    if (l.glyphs.empty()) return;
    auto s = resolvedStyle();
    // The label's own alpha travels in the style's colour, so the tint carries only the alpha of
    // the canvas groups.
    render::drawText(c.list, owner().world().system<TextSystem>().glyphs(), l, s, c.transform,
                     Color(1, 1, 1, c.alpha), materialParams());
}

bool Text::cloneInto(Node& target) const {
    // The new label has its own cache from its constructor; sharing this one would make the two
    // overwrite each other's layout.
    auto t = target.add<Text>();
    copyGraphicInto(*t);
    t->text_ = text_;
    t->font = font;
    t->style = style;
    return true;
}

} // namespace engine
