#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The style of a stretch of marked-up text.
struct SpanStyle {
    std::optional<Color> color;
    // Absolute size in canvas units, or 0 for the label's size; `sizeScale` applies on top
    // ("<size=150%>").
    float size = 0;
    float sizeScale = 1;
    bool strike = false;
    bool bold = false;
    // Non-empty for an inline sprite, which takes the place of one object-replacement character.
    std::string sprite;
    bool operator==(const SpanStyle&) const = default;
};

inline constexpr char32_t inlineObjectCharacter = 0xFFFC;

// Characters with an index into the style table.
struct MarkedText {
    std::u32string text;
    std::vector<std::uint16_t> styleOf; // one per character
    std::vector<SpanStyle> styles;      // styles[0] is the plain style
};

// Reads rich-text markup:
//   <color=#rrggbb> or <color=#rrggbbaa> ... </color>
//   <size=N> (canvas units) or <size=N%> ... </size>
//   <s> ... </s> strike-through, <b> ... </b> bold
//   <sprite name=NAME> (also name="NAME")
// Tags nest; a closing tag closes the innermost open tag of its kind. Anything that is not one of
// these tags, unmatched closing tags included, stays as literal text. With `rich` false the whole
// text is literal. Invalid UTF-8 becomes U+FFFD.
MarkedText parseMarkup(std::string_view text, bool rich = true);

} // namespace engine::render
