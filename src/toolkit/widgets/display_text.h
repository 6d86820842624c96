#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

#include <string>

namespace widgets {

// How display text looks: the dark outline every title and number has (about a sixth of the size),
// and a fill that is white, the house gold or a tint, each as a gradient from top to bottom.
struct DisplayStyle {
    enum class Fill { White, Gold, Tint };
    Fill fill = Fill::White;
    // With Fill::Tint: the colour of the lower half; the upper half is a lighter version of it.
    engine::Color tint = engine::colors::white;
    // Font size in units; 0 picks 60 % of the box's height.
    float fontSize = 0;
    // Shrinks the text (down to 35 % of its size) until it fits the box, so long words and
    // twelve-digit amounts stay inside their wells and buttons.
    bool shrinkToFit = true;
    engine::render::TextAnchor anchor = engine::render::TextAnchor::Center;
    engine::Color outline = ink;
    // A drop below the outline, as on the lobby's titles.
    bool shadow = true;
    std::string font = "fonts/LilitaOne";
};

inline DisplayStyle goldText(float fontSize = 0) {
    return {.fill = DisplayStyle::Fill::Gold, .fontSize = fontSize};
}
inline DisplayStyle whiteText(float fontSize = 0) {
    return {.fill = DisplayStyle::Fill::White, .fontSize = fontSize};
}
inline DisplayStyle tintedText(engine::Color tint, float fontSize = 0) {
    return {.fill = DisplayStyle::Fill::Tint, .tint = tint, .fontSize = fontSize};
}

// A one-line label in display lettering that fills a box of `size` at the parent's centre.
Ref<engine::Text> displayText(Ref<engine::Node> parent, std::string name, std::string text, Vec2 size,
                              const DisplayStyle& style = {});

// Gives an existing label the display look (fonts, outline, fill), e.g. after a language change.
void applyDisplayStyle(engine::Text& text, const DisplayStyle& style, float boxHeight);

} // namespace widgets
