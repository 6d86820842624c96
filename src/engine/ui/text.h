#pragma once

#include "engine/core/event.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace engine {

// A label: UTF-8 text with font fallback, outline, gradient, shadow, wrapping, shrink to fit and
// markup for colour, size, strike-through and inline sprites (<sprite name=PATH> takes a resource
// path). It lays itself out in its node's rectangle; its colour is the graphic's colour.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // Resource path of the primary font; the manifest's fallback fonts follow it.
    std::string font = "fonts/LilitaOne";
    // Everything about the look except the fonts and the colour.
    render::TextStyle style;

    float fontSize() const { return style.size; }
    void setFontSize(float size) { style.size = size; }
    void setAlignment(render::TextAnchor anchor) { style.anchor = anchor; }
    // A dark outline of about a sixth of the size, as display text has.
    void setDisplayOutline(Color color = {0.16f, 0.05f, 0.12f, 1});

    // The size the text wants at the given width (0: unbounded), in canvas units.
    Vec2 preferredSize(float maxWidth = 0) const;
    // The size actually used after shrink to fit, as of the last layout.
    float shownSize() const;

    // Forgets the laid-out text, so the next paint lays it out and rasterises its glyphs again.
    void fontTextureChanged();

    void paint(PaintContext& context) const override;
    bool cloneInto(Node& target) const override;

private:
    render::TextStyle resolvedStyle() const;
    const render::TextLayout& layout(float pixelScale) const;

    std::string text_;
    struct Cache;
    std::shared_ptr<Cache> cache_;
};

// Raised at the start of a step when the world's glyph pages were dropped to be rasterised again
// (they grew too many): once for each font in use, with the font's resource path.
Event<const std::string&>& fontTextureRebuilt(World& world);

} // namespace engine
