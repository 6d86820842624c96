#include "toolkit/widgets/display_text.h"

#include "engine/scene/world.h"

namespace widgets {

using namespace engine;

namespace {

// The five-stop gold (#fff8c9 #ffd64a #e08f0b #ffd95e #a85d06) seen on capitals: the stops outside
// the capital height fall on the line's ascent and descent, so two stops from a pale top to the
// orange middle read as the same gold.
constexpr Color goldTop{1.f, 0.965f, 0.70f, 1};
constexpr Color goldBottom{0.93f, 0.58f, 0.06f, 1};
constexpr Color whiteBottom{0.86f, 0.89f, 0.96f, 1};

// Outline width as a share of the font size; the stroke grows both ways from the glyph's edge.
constexpr float outlineShare = 0.11f;
constexpr float shrinkFloor = 0.35f;
constexpr float heightShare = 0.6f;

} // namespace

void applyDisplayStyle(Text& text, const DisplayStyle& style, float boxHeight) {
    const float size = style.fontSize > 0 ? style.fontSize : boxHeight * heightShare;
    text.font = style.font;
    text.setFontSize(size);
    text.setAlignment(style.anchor);
    text.style.wrap = false;
    text.style.richText = false;
    text.style.bestFit = style.shrinkToFit;
    text.style.maxSize = size;
    text.style.minSize = size * shrinkFloor;
    text.style.outline.width = size * outlineShare;
    text.style.outline.color = style.outline;
    text.style.shadow.offset = style.shadow ? Vec2(0, -size * 0.06f) : Vec2(0, 0);
    text.style.shadow.color = {0, 0, 0, 0.45f};
    text.style.gradient.enabled = true;
    switch (style.fill) {
    case DisplayStyle::Fill::White:
        text.style.gradient.top = colors::white;
        text.style.gradient.bottom = whiteBottom;
        break;
    case DisplayStyle::Fill::Gold:
        text.style.gradient.top = goldTop;
        text.style.gradient.bottom = goldBottom;
        break;
    case DisplayStyle::Fill::Tint:
        text.style.gradient.top = Color::lerp(style.tint, colors::white, 0.45f);
        text.style.gradient.bottom = style.tint;
        break;
    }
}

Ref<Text> displayText(Ref<Node> parent, std::string name, std::string text, Vec2 size,
                      const DisplayStyle& style) {
    World::BuildScope scope(parent->world());
    auto node = box(parent, std::move(name), size);
    auto label = node->add<Text>();
    label->setText(std::move(text));
    applyDisplayStyle(*label, style, size.y);
    return label;
}

} // namespace widgets
