/*
 * Turns a label's source string into code points plus a style index for each one. The source is
 * decoded once, then a single forward scan either consumes a recognised tag or emits a character
 * in the current style. Opening tags save the current style on a stack before changing it, and
 * closing tags bring it back from there. Tag bodies are checked by a reader that keeps no state,
 * so the scan alone decides what an unmatched or unknown tag becomes.
 */
#include "engine/render/text/markup.h"

#include "engine/core/utf8.h"

#include <algorithm>
#include <charconv>

namespace engine::render {
namespace {

enum class Tag { None, Color, Size, Strike, Bold, Sprite };

struct ParsedTag {
    Tag tag = Tag::None;
    bool closing = false;
    SpanStyle change; // what an opening tag sets
};

std::string narrow(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Length 7 or 9 is the hash plus six or eight digits, so `Color::hex` only receives these two
// forms.
bool isHexColor(const std::string& v) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    return std::all_of(v.begin() + 1, v.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the inside of <...>; Tag::None when it is not a tag this markup knows.
ParsedTag readTag(const std::string& body) {
    ParsedTag t;
    if (body.empty()) return t;
    if (body[0] == '/') {
        t.closing = true;
        const std::string name = lower(body.substr(1));
        if (name == "color") t.tag = Tag::Color;
        if (name == "size") t.tag = Tag::Size;
        if (name == "s") t.tag = Tag::Strike;
        if (name == "b") t.tag = Tag::Bold;
        return t;
    }
    // Lowercasing changes bytes one for one, so offsets found in `low` also hold in `body`. Values
    // are cut from `body`, which keeps the case of sprite names.
    const std::string low = lower(body);
    if (low == "s") {
        t.tag = Tag::Strike;
        t.change.strike = true;
    } else if (low == "b") {
        t.tag = Tag::Bold;
        t.change.bold = true;
    } else if (low.starts_with("color=")) {
        const std::string value = unquote(body.substr(6));
        if (isHexColor(value)) {
            t.tag = Tag::Color;
            t.change.color = Color::hex(value);
        }
    } else if (low.starts_with("size=")) {
        std::string value = unquote(body.substr(5));
        const bool percent = !value.empty() && value.back() == '%';
        if (percent) value.pop_back();
        float n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The number must use up the whole value, so 12px or an empty value leaves the tag as
        // literal text, as do zero and negative sizes.
        if (ec == std::errc() && end == value.data() + value.size() && n > 0) {
            t.tag = Tag::Size;
            if (percent)
                t.change.sizeScale = n / 100.f;
            else
                t.change.size = n;
        }
    } else if (low.starts_with("sprite name=")) {
        const std::string name = unquote(body.substr(12));
        if (!name.empty()) {
            t.tag = Tag::Sprite;
            t.change.sprite = name;
        }
    } else if (low.starts_with("sprite=")) {
        const std::string name = unquote(body.substr(7));
        if (!name.empty()) {
            t.tag = Tag::Sprite;
            t.change.sprite = name;
        }
    }
    return t;
}

} // namespace

MarkedText parseMarkup(std::string_view source, bool rich) {
    MarkedText out;
    out.styles.push_back({});
    const std::u32string text = decodeUtf8(source);
    if (!rich) {
        out.text = text;
        out.styleOf.assign(text.size(), 0);
        return out;
    }
    struct Open {
        Tag tag;
        SpanStyle before;
    };
    std::vector<Open> stack;
    SpanStyle current;
    // Equal styles share one table entry. A sprite's name is part of the comparison, so
    // differently named sprites get entries of their own.
    auto styleIndex = [&](const SpanStyle& s) {
        auto it = std::find(out.styles.begin(), out.styles.end(), s);
        if (it != out.styles.end()) return std::uint16_t(it - out.styles.begin());
        out.styles.push_back(s);
        return std::uint16_t(out.styles.size() - 1);
    };
    auto emit = [&](char32_t c, const SpanStyle& s) {
        out.text.push_back(c);
        out.styleOf.push_back(styleIndex(s));
    };

    constexpr std::size_t longestTag = 128;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            const std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos && close - i <= longestTag) {
                const ParsedTag tag = readTag(narrow(std::u32string_view(text).substr(i + 1, close - i - 1)));
                if (tag.tag == Tag::Sprite) {
                    SpanStyle s = current;
                    s.sprite = tag.change.sprite;
                    emit(inlineObjectCharacter, s);
                    i = close;
                    continue;
                }
                if (tag.tag != Tag::None && !tag.closing) {
                    // A recognised opening tag is pushed even when it changes nothing, so that its
                    // closing tag finds a partner.
                    stack.push_back({tag.tag, current});
                    if (tag.change.color) current.color = tag.change.color;
                    // An absolute size discards the scale gathered so far, while percentages
                    // multiply: 150% inside 40 gives 60, but 40 inside 150% gives 40, and 50%
                    // inside 150% gives a scale of 0.75.
                    if (tag.change.size > 0) {
                        current.size = tag.change.size;
                        current.sizeScale = 1;
                    }
                    if (tag.change.sizeScale != 1) current.sizeScale *= tag.change.sizeScale;
                    current.strike = current.strike || tag.change.strike;
                    current.bold = current.bold || tag.change.bold;
                    i = close;
                    continue;
                }
                if (tag.tag != Tag::None && tag.closing) {
                    auto open = std::find_if(stack.rbegin(), stack.rend(),
                                             [&](const Open& o) { return o.tag == tag.tag; });
                    if (open != stack.rend()) {
                        // Restore the style from before that tag; tags opened inside it close too.
                        current = open->before;
                        // `base()` of the next reverse iterator points at the found entry itself.
                        // With bold, colour and strike open, closing colour erases colour and
                        // strike, and a later closing tag for strike is then literal. The saved
                        // style has to be copied out before this, because the erase destroys the
                        // entry.
                        stack.erase(std::next(open).base(), stack.end());
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A stray object-replacement character in the source must not pose as a sprite.
        emit(text[i] == inlineObjectCharacter ? replacementCharacter : text[i], current);
    }
    return out;
}

} // namespace engine::render
