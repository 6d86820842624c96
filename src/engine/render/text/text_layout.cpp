/*
 * Places text in a box: markup becomes one item per laid-out character, items are split into
 * lines, and lines get baselines, glyph positions, sprite rectangles and strike-through pieces.
 * `layoutAt` does all of this for one font size and reports whether the result fits. Best fit
 * calls it repeatedly on the same parsed text, and measuring runs the ordinary layout in a box too
 * tall to matter. Fonts work in pixels, so their advances and metrics are divided by the pixel
 * scale as they come in; positions are in canvas units with y up.
 */
#include "engine/render/text/text_layout.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {
namespace {

constexpr float huge = 1e7f;
// Absorbs rounding in summed advances, so a line exactly as wide as its limit neither wraps nor
// counts as too wide.
constexpr float fitSlack = 0.01f;
// Inline sprites are as tall as the font size and sit slightly below the baseline.
constexpr float spriteDrop = 0.12f;
constexpr float spriteGap = 0.06f;
constexpr float boldWidening = 1.f / 24;
// Strike-through at mid x-height, with a thickness of a fourteenth of the size.
constexpr float strikeHeight = 0.3f;
constexpr float strikeThickness = 1.f / 14;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}
// Leaves out the no-break space, which does not offer a break by itself but, being blank, still
// counts as a space when trimming and drawing.
bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters of scripts written without spaces, where a line may break between any two.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line.
bool noBreakBefore(char32_t c) {
    switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'！':
    case U'？':
    case U'：':
    case U'；':
    case U'」':
    case U'』':
    case U'）':
    case U'】':
    case U'〉':
    case U'》':
    case U'ー':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'っ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'ッ':
    case U'!':
    case U'?':
    case U'.':
    case U',':
    case U':':
    case U';':
    case U')':
    case U']':
    case U'}':
    case U'%':
        return true;
    default:
        return false;
    }
}

struct Item {
    char32_t c = 0;
    std::uint16_t style = 0;
    float size = 0;
    int pixelSize = 0;
    FontFamily::Resolved resolved{};
    float advance = 0;
    int sprite = -1;
    bool newline = false;
};

struct Built {
    std::vector<Item> items;
    std::vector<Sprite> sprites;
};

Built buildItems(const MarkedText& marked, const TextStyle& style, float size, float k,
                 const SpriteLookup& lookup) {
    Built out;
    // Best fit also scales absolute markup sizes: with a style size of 40 and a trial at 20, a
    // span of 60 becomes 30.
    const float ratio = style.size > 0 ? size / style.size : 1;
    FontFamily& fonts = *style.fonts;
    out.items.reserve(marked.text.size());
    for (std::size_t i = 0; i < marked.text.size(); ++i) {
        char32_t c = marked.text[i];
        const SpanStyle& span = marked.styles[marked.styleOf[i]];
        Item item;
        item.c = c;
        item.style = marked.styleOf[i];
        item.size = (span.size > 0 ? span.size * ratio : size) * span.sizeScale;
        item.pixelSize = std::max(1, int(std::lround(item.size * k)));
        if (c == U'\n') {
            item.newline = true;
            out.items.push_back(item);
            continue;
        }
        // Dropping the carriage return makes CR LF a single line break. Dropped characters leave
        // no item, so item indices need not match those of `marked.text`.
        if (c == U'\r' || (c < 0x20 && c != U'\t')) continue;
        if (c == inlineObjectCharacter) {
            const Sprite* sprite = lookup ? lookup(span.sprite) : nullptr;
            if (!sprite || sprite->size.y <= 0) {
                Log::warning("Text refers to unknown sprite {}", span.sprite);
                continue;
            }
            item.sprite = int(out.sprites.size());
            out.sprites.push_back(*sprite);
            item.advance = item.size * sprite->size.x / sprite->size.y + item.size * spriteGap;
            out.items.push_back(item);
            continue;
        }
        if (c == U'\t') item.c = c = U' ';
        item.resolved = fonts.resolve(c);
        Font& font = fonts.font(item.resolved.font);
        item.advance = font.advance(item.resolved.glyph, item.pixelSize) / k;
        if (span.bold) item.advance += std::round(float(item.pixelSize) * boldWidening) / k;
        if (!out.items.empty()) {
            // Kerning goes into the previous advance, since only now is the pair known, and so
            // moves this glyph's pen. Glyph numbers belong to one font and the value is asked for
            // at one pixel size, so both must match; sprites and newlines have no glyph.
            Item& prev = out.items.back();
            if (prev.sprite < 0 && !prev.newline && prev.resolved.font == item.resolved.font &&
                prev.pixelSize == item.pixelSize)
                prev.advance += font.kerning(prev.resolved.glyph, item.resolved.glyph, item.pixelSize) / k;
        }
        out.items.push_back(item);
    }
    return out;
}

bool breakAfter(const std::vector<Item>& items, std::size_t i) {
    if (i + 1 >= items.size()) return true;
    const char32_t c = items[i].c, next = items[i + 1].c;
    // Tested first so that it overrides the rules below: there is no break between 本 and 。
    // although 本 alone would allow one.
    if (noBreakBefore(next)) return false;
    if (isBreakingSpace(c) || c == U'-') return !isSpace(next);
    return isCjk(c) || isCjk(next) || items[i].sprite >= 0 || items[i + 1].sprite >= 0;
}

struct Range {
    std::size_t begin, end;
};

// Greedy wrapping into half-open index ranges. Newline items belong to no range, so empty text
// gives one empty line and a trailing newline adds another. With advances of 10 and a width of 40,
// "ab cd" overflows at d; the line ends after the space, and c is carried over with its width of
// 10.
std::vector<Range> breakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
    std::vector<Range> lines;
    std::size_t start = 0;
    float x = 0;
    std::ptrdiff_t lastBreak = -1;
    auto widthOf = [&](std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t j = from; j < to; ++j)
            w += items[j].advance;
        return w;
    };
    std::size_t i = 0;
    while (i < items.size()) {
        const Item& item = items[i];
        if (item.newline) {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastBreak = -1;
            ++i;
            continue;
        }
        // Blanks do not cause a wrap; they may hang over the edge and are trimmed later. `i >
        // start` puts at least one item on a wrapped line, so an item wider than the box cannot
        // loop for ever.
        if (wrap && !isSpace(item.c) && i > start && x + item.advance > maxWidth + fitSlack) {
            if (lastBreak >= std::ptrdiff_t(start)) {
                lines.push_back({start, std::size_t(lastBreak) + 1});
                start = std::size_t(lastBreak) + 1;
            } else {
                // No break was offered since the line began, so a long word is cut just before the
                // item that overflows.
                lines.push_back({start, i});
                start = i;
            }
            while (start < i && isBreakingSpace(items[start].c))
                ++start;
            x = widthOf(start, i);
            // The break just used was the latest one before `i`, so the carried-over items hold no
            // other.
            lastBreak = -1;
            continue; // look at the same item again on the new line
        }
        x += item.advance;
        if (breakAfter(items, i)) lastBreak = std::ptrdiff_t(i);
        ++i;
    }
    lines.push_back({start, items.size()});
    return lines;
}

TextLayout layoutAt(const MarkedText& marked, const TextStyle& style, const Rect& box, float k, float size,
                    const SpriteLookup& lookup) {
    TextLayout out;
    out.size = size;
    out.pixelScale = k;
    out.styles = marked.styles;
    Built built = buildItems(marked, style, size, k, lookup);
    out.sprites = std::move(built.sprites);
    const std::vector<Item>& items = built.items;
    // The outline is drawn outside the letters, so a line fits only when its stroke does too, and
    // wrapping leaves room for it.
    const float stroke = std::max({0.f, style.outline.width, style.outerOutline.width}) * size /
                         (style.size > 0 ? style.size : size);
    const std::vector<Range> ranges =
        breakLines(items, std::max(0.f, box.width - 2 * stroke), style.wrap && box.width > 0);
    Font& primary = style.fonts->primary();
    auto snap = [k](float v) { return std::round(v * k) / k; };

    // Line metrics come from the primary font at each character's size, so fallback fonts with
    // taller metrics do not make lines uneven.
    float blockHeight = 0;
    for (std::size_t li = 0; li < ranges.size(); ++li) {
        const Range& r = ranges[li];
        TextLine line;
        float largest = 0;
        for (std::size_t j = r.begin; j < r.end; ++j)
            largest = std::max(largest, items[j].size);
        if (largest == 0) largest = size;
        const FontMetrics m = primary.metrics(std::max(1.f, std::round(largest * k)));
        line.ascent = m.ascender / k;
        line.descent = m.descender / k;
        std::size_t end = r.end;
        // Trailing blanks count for the line's height above but not for its width, so centred and
        // right-aligned text ignores them.
        while (end > r.begin && isSpace(items[end - 1].c))
            --end;
        for (std::size_t j = r.begin; j < end; ++j)
            line.width += items[j].advance;
        // Spacing applies between lines only: three lines of height 20 at spacing 1.5 make 30 + 30
        // + 20 = 80.
        blockHeight += (line.ascent - line.descent) * (li + 1 < ranges.size() ? style.lineSpacing : 1.f);
        out.lines.push_back(line);
    }

    // Relies on the anchors being ordered row by row from the top left, so that 4 is the middle of
    // the box. The cursor starts at the block's top edge: a block of 40 centred in a box from 0 to
    // 100 starts at 70.
    const int column = int(style.anchor) % 3, row = int(style.anchor) / 3;
    float cursor = row == 0   ? box.yMax()
                   : row == 1 ? box.y + (box.height + blockHeight) / 2
                              : box.y + blockHeight;
    out.fits = blockHeight <= box.height + fitSlack || box.height <= 0;
    std::size_t kept = out.lines.size();
    for (std::size_t li = 0; li < out.lines.size(); ++li) {
        TextLine& line = out.lines[li];
        line.baseline = snap(cursor - line.ascent);
        cursor -= (line.ascent - line.descent) * style.lineSpacing;
        // Negative when the line is too wide, which lets centred text spill over both sides
        // equally and right-aligned text over the left.
        const float free = box.width - line.width;
        line.x = snap(column == 0 ? box.x : column == 1 ? box.x + free / 2 : box.x + free);
        if (box.width > 0 && line.width + 2 * stroke > box.width + fitSlack) out.fits = false;
        if (style.overflow == TextOverflow::Truncate && li > 0 &&
            line.baseline + line.descent < box.y - fitSlack && kept == out.lines.size())
            kept = li;
    }
    out.lines.resize(kept);

    bool first = true;
    for (std::size_t li = 0; li < out.lines.size(); ++li) {
        const TextLine& line = out.lines[li];
        const Rect lineBox{line.x, line.baseline + line.descent, line.width, line.ascent - line.descent};
        if (first) {
            out.bounds = lineBox;
            first = false;
        } else {
            const float x0 = std::min(out.bounds.x, lineBox.x), y0 = std::min(out.bounds.y, lineBox.y);
            const float x1 = std::max(out.bounds.xMax(), lineBox.xMax()),
                        y1 = std::max(out.bounds.yMax(), lineBox.yMax());
            out.bounds = {x0, y0, x1 - x0, y1 - y0};
        }
        float x = line.x;
        std::ptrdiff_t strikeOpen = -1;
        for (std::size_t j = ranges[li].begin; j < ranges[li].end; ++j) {
            const Item& item = items[j];
            const SpanStyle& span = marked.styles[item.style];
            // Pixels of stroke per canvas unit of outline width, in proportion to the character:
            // size 40 in a style of 20 at pixel scale 1.5 gives 3.
            const float strokeScale = style.size > 0 ? item.size / style.size * k : k;
            // A struck blank neither starts nor stretches a piece. One between two letters is
            // covered when the next letter of the same style extends the open piece, while
            // trailing ones stay bare.
            if (span.strike && !isSpace(item.c)) {
                const float thickness = std::max(1.f / k, item.size * strikeThickness);
                const Rect piece{x, line.baseline + item.size * strikeHeight - thickness / 2, item.advance,
                                 thickness};
                if (strikeOpen >= 0 && out.strikes[std::size_t(strikeOpen)].style == item.style) {
                    Rect& r = out.strikes[std::size_t(strikeOpen)].rect;
                    r.width = piece.xMax() - r.x;
                } else {
                    out.strikes.push_back({piece, item.style, strokeScale});
                    strikeOpen = std::ptrdiff_t(out.strikes.size() - 1);
                }
            } else if (!span.strike) {
                strikeOpen = -1;
            }
            PlacedGlyph g;
            g.pen = {x, line.baseline};
            g.line = int(li);
            g.style = item.style;
            g.pixelSize = item.pixelSize;
            g.strokeScale = strokeScale;
            g.bold = span.bold;
            if (item.sprite >= 0) {
                g.sprite = item.sprite;
                const Sprite& s = out.sprites[std::size_t(item.sprite)];
                const float h = item.size;
                g.spriteRect = {x, line.baseline - h * spriteDrop, h * s.size.x / s.size.y, h};
                out.glyphs.push_back(g);
            } else if (!isSpace(item.c)) {
                g.font = item.resolved.font;
                g.glyph = item.resolved.glyph;
                out.glyphs.push_back(g);
            }
            x += item.advance;
        }
    }
    return out;
}

} // namespace

Color TextGradient::at(float t) const {
    if (stops.size() < 2) return Color::lerp(top, bottom, t);
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return Color::lerp(stops[i - 1].color, stops[i].color,
                               span > 0 ? (t - stops[i - 1].at) / span : 1.f);
        }
    }
    return stops.back().color;
}

TextLayout layoutText(std::string_view text, const TextStyle& style, const Rect& box, float pixelScale,
                      const SpriteLookup& sprites) {
    if (!style.fonts || style.fonts->empty()) {
        Log::error("Text style has no font");
        return {};
    }
    const float k = pixelScale > 0 ? pixelScale : 1;
    const MarkedText marked = parseMarkup(text, style.richText);
    if (!style.bestFit) return layoutAt(marked, style, box, k, style.size, sprites);

    // The largest whole size that fits; sizes in between rarely matter and would blur the cache.
    const float maxSize = style.maxSize > 0 ? style.maxSize : style.size;
    // The limits round inwards to whole sizes of at least 1: 10.5 to 40.9 searches 11 to 40.
    int lo = std::max(1, int(std::ceil(std::min(style.minSize, maxSize))));
    int hi = std::max(lo, int(std::floor(maxSize)));
    TextLayout best = layoutAt(marked, style, box, k, float(hi), sprites);
    if (best.fits) return best;
    TextLayout smallest = layoutAt(marked, style, box, k, float(lo), sprites);
    // Even the smallest size does not fit. It is returned anyway, with `fits` false, and the
    // style's overflow mode has already been applied to it.
    if (!smallest.fits) return smallest;
    best = std::move(smallest);
    // Invariant: lo fits, hi does not.
    while (hi - lo > 1) {
        // Suppose 17 is the largest fit between 10 and 40: the trials are 25, 17, 21, 19 and 18.
        // `best` belongs to `lo` throughout, so nothing is laid out again at the end.
        const int mid = (lo + hi) / 2;
        TextLayout attempt = layoutAt(marked, style, box, k, float(mid), sprites);
        if (attempt.fits) {
            lo = mid;
            best = std::move(attempt);
        } else {
            hi = mid;
        }
    }
    return best;
}

Vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth, float pixelScale,
                 const SpriteLookup& sprites) {
    // Best fit and truncation are turned off in this copy because they would change the size or
    // drop lines that are to be measured.
    TextStyle plain = style;
    plain.bestFit = false;
    plain.overflow = TextOverflow::Overflow;
    plain.anchor = TextAnchor::TopLeft;
    plain.wrap = style.wrap && maxWidth > 0;
    const TextLayout layout =
        layoutText(text, plain, {0, -huge, maxWidth > 0 ? maxWidth : 0, huge}, pixelScale, sprites);
    float width = 0;
    for (const TextLine& line : layout.lines)
        width = std::max(width, line.width);
    return {width, layout.bounds.height};
}

} // namespace engine::render
