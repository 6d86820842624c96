/*
 * Follows text from bytes to pixels: UTF-8 decoding, markup parsing, choice of font, layout in a
 * box, gradients, and drawing through a glyph cache on a GL context. The earlier tests compare
 * returned values directly. The drawing tests lay a text out, pass the layout and the same style
 * to drawText, which fills a DrawList, then read colours back from the rendered image. The tests
 * that lay out or draw text share one font family, loaded on first use from fonts installed on the
 * system, while each drawing test has a glyph cache of its own. Canvas y runs upwards throughout.
 */
#include "gl_context.h"

#include "engine/core/utf8.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_draw.h"
#include "engine/render/text/text_layout.h"

#include <glm/gtc/matrix_transform.hpp>

namespace render_test {
namespace {

using namespace engine;
using namespace engine::render;
using namespace std::string_literals;

const char* const displayFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The static loads the family once, and a failed load would stay null for the whole run. The order
// of the list sets the indices that resolve() reports: 0 for the display font, 1 for the CJK one.
std::shared_ptr<FontFamily> fonts() {
    static auto family = FontFamily::load({displayFont, cjkFont});
    return family;
}

// Leaves everything but font and size at its default, and the wrapping test relies on wrapping
// being on by default.
TextStyle style(float size) {
    TextStyle s;
    s.fonts = fonts();
    s.size = size;
    return s;
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string input;
        std::u32string expected;
    };
    // A hex escape swallows every hex digit after it, so the letters that follow one here are z, o
    // and x; an "a" or "f" would become part of the byte. A cut or forbidden sequence gives one
    // replacement for the whole of it, as the three surrogate bytes do, while FF and FE, which can
    // start nothing, give one each. The last case passes its length because a plain C string would
    // end at the zero byte.
    const Case cases[] = {
        {"a\xC3\xA9z", U"aéz"},
        {"\xE3\x81\x82\xF0\x9F\x8E\xB0", U"あ🎰"},
        {"\xFF\xFEok", U"\uFFFD\uFFFDok"},
        {"\x80x", U"\uFFFDx"},           // stray continuation byte
        {"\xE3\x81", U"\uFFFD"},         // truncated at the end
        {"\xE3\x81z", U"\uFFFDz"},       // truncated before a letter
        {"\xC0\xAF", U"\uFFFD"},         // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},     // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // beyond U+10FFFF
        {std::string("a\0b", 3), U"a\0b"s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.input), c.expected) << c.input;
    // The round trip covers each encoded length: one byte for A, two for ñ, three for € and あ,
    // four for the emoji.
    std::string encoded;
    for (char32_t cp : std::u32string(U"Añ€あ🎰"))
        appendUtf8(encoded, cp);
    EXPECT_EQ(decodeUtf8(encoded), U"Añ€あ🎰");
}

TEST(Markup, ReadsTagsAndKeepsEverythingElseLiteral) {
    const MarkedText m =
        parseMarkup("<color=#ff0000>Red <s>old</s></color> <size=50%>half</size><sprite name=coin>");
    EXPECT_EQ(m.text, U"Red old half\uFFFC");
    // styleOf maps each character of the stripped text to an entry in styles, so indices count
    // visible characters only: R is 0, the o of "old" 4, the space after it 7, the h of "half" 8
    // and the sprite's placeholder 12.
    const SpanStyle& red = m.styles[m.styleOf[0]];
    ASSERT_TRUE(red.color);
    EXPECT_EQ(*red.color, Color(1, 0, 0));
    EXPECT_TRUE(m.styles[m.styleOf[4]].strike);
    // Nested tags add up: "old" is struck through and still has the colour of the tag around it.
    EXPECT_TRUE(m.styles[m.styleOf[4]].color);
    EXPECT_FALSE(m.styles[m.styleOf[7]].color); // the space after </color>
    EXPECT_FLOAT_EQ(m.styles[m.styleOf[8]].sizeScale, 0.5f);
    EXPECT_EQ(m.styles[m.styleOf[12]].sprite, "coin");

    struct Case {
        const char* input;
        std::u32string text;
    };
    // Whatever is not a complete, known tag stays in the text as typed. In "<<s>>" only the inner
    // <s> is taken out, which leaves one bracket on either side.
    const Case literal[] = {
        {"a < b > c", U"a < b > c"},
        {"</color>x", U"</color>x"},
        {"<color=red>x</color>", U"<color=red>x</color>"}, // only hex colours are tags
        {"<size=abc>x", U"<size=abc>x"},
        {"<b>bold", U"bold"}, // an unclosed tag runs to the end
        {"<<s>>", U"<>"},
        {"\xEF\xBF\xBC", U"\uFFFD"}, // a typed object character is not a sprite
    };
    for (const Case& c : literal)
        EXPECT_EQ(parseMarkup(c.input).text, c.text) << c.input;
    // With the second argument false no tag is read at all.
    EXPECT_EQ(parseMarkup("<b>x</b>", false).text, U"<b>x</b>");
}

TEST(FontFamily, FallsBackForCjkAndCyrillic) {
    ASSERT_TRUE(fonts());
    EXPECT_EQ(fonts()->resolve(U'A').font, 0);
    EXPECT_EQ(fonts()->resolve(U'あ').font, 1);
    EXPECT_EQ(fonts()->resolve(U'漢').font, 1);
    EXPECT_NE(fonts()->resolve(U'Ж').glyph, 0u);
    fonts()->resolve(0x10FFFD); // in no font: still resolves to something drawable
    EXPECT_FALSE(FontFamily::load({"/no/such/font.ttf"}));
    Log::resetErrors();
}

TEST(TextLayout, WrapsWordsAndCjkInsideTheWidth) {
    const Rect box{0, 0, 200, 400};
    const TextLayout words = layoutText("Spin the reels and win the jackpot today", style(24), box, 1);
    ASSERT_GE(words.lines.size(), 3u);
    for (const TextLine& line : words.lines)
        EXPECT_LE(line.width, box.width);
    EXPECT_TRUE(words.fits);
    // No glyph of a word is split from the rest: every line starts at a word.
    const Vec2 unwrapped = measureText("Spin the reels and win the jackpot today", style(24), 0, 1);
    // A width of 0 means no limit, so this shows the text really is too wide for the box and the
    // lines above came from wrapping.
    EXPECT_GT(unwrapped.x, box.width);

    // There are no spaces here, so the breaks have to fall between characters.
    const TextLayout cjk = layoutText("ボーナスゲームが始まります。おめでとうございます", style(24), box, 1);
    EXPECT_GE(cjk.lines.size(), 2u);
    for (const TextLine& line : cjk.lines)
        EXPECT_LE(line.width, box.width);

    const TextLayout forced = layoutText("one\ntwo\n\nfour", style(24), box, 1);
    // The empty line between the two newlines counts as a line of its own.
    EXPECT_EQ(forced.lines.size(), 4u);
    EXPECT_GT(forced.lines[0].baseline, forced.lines[1].baseline);

    // An outlined text wraps inside its box with its stroke: a line that only its outline would
    // overrun goes to the next line, rather than the whole text shrinking for it.
    TextStyle outlined = style(24);
    outlined.wrap = true;
    outlined.outline = {4, Color(0, 0, 0)};
    outlined.bestFit = true;
    outlined.minSize = 12;
    for (const char* text : {"Spin to win", "ボーナスゲーム"}) {
        // The box leaves 2 units beside the plain text, but a stroke of 4 on both sides needs 8.
        // The text alone would fit on one line and the stroked text does not, by 6.
        const Rect snug{0, 0, measureText(text, style(24), 0, 1).x + 2, 400};
        const TextLayout wrapped = layoutText(text, outlined, snug, 1);
        EXPECT_TRUE(wrapped.fits) << text;
        // Best fit could have shrunk the text down to 12 to keep it on one line; wrapping has to
        // be tried first, at full size.
        EXPECT_EQ(wrapped.size, 24) << text;
        EXPECT_EQ(wrapped.lines.size(), 2u) << text;
        // A line's width leaves out the stroke, so both sides are added here.
        for (const TextLine& line : wrapped.lines)
            EXPECT_LE(line.width + 2 * 4, snug.width) << text;
    }

    // A word longer than the box breaks between letters rather than overflowing.
    const TextLayout longWord = layoutText("WWWWWWWWWWWWWWWWWWWWWWWW", style(24), box, 1);
    EXPECT_GT(longWord.lines.size(), 1u);
    for (const TextLine& line : longWord.lines)
        EXPECT_LE(line.width, box.width);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
    TextStyle s = style(60);
    // With best fit on, size is the upper limit and minSize the lower one.
    s.bestFit = true;
    s.minSize = 10;
    s.wrap = false;
    const Rect box{0, 0, 300, 80};
    const TextLayout fitted = layoutText("1,000,000,000,000", s, box, 1);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.size, 60);
    EXPECT_GE(fitted.size, 10);
    TextStyle bigger = s;
    bigger.bestFit = false;
    bigger.size = fitted.size + 1;
    // One unit larger no longer fits, which proves the size found is the largest to within a unit
    // and not merely one that fits.
    EXPECT_FALSE(layoutText("1,000,000,000,000", bigger, box, 1).fits);

    EXPECT_EQ(layoutText("42", s, box, 1).size, 60);
    // When even the smallest size is too large, the layout stops at minSize and reports that it
    // does not fit.
    const TextLayout hopeless = layoutText(std::string(400, 'W'), s, box, 1);
    EXPECT_EQ(hopeless.size, 10);
    EXPECT_FALSE(hopeless.fits);
}

TEST(TextLayout, MeasuresAlignsAndTruncates) {
    const TextStyle s = style(30);
    const Vec2 one = measureText("Hello", s, 0, 1);
    const Vec2 two = measureText("Hello\nHello", s, 0, 1);
    EXPECT_GT(one.x, 30);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_NEAR(two.y, 2 * one.y, 1);
    // Twice the pixel scale rasterises twice as large but measures the same in canvas units.
    EXPECT_NEAR(measureText("Hello", s, 0, 2).x, one.x, 2);

    const Rect box{100, 100, 400, 200};
    TextStyle right = s;
    right.anchor = TextAnchor::BottomRight;
    const TextLayout r = layoutText("Hello", right, box, 1);
    EXPECT_NEAR(r.lines[0].x + r.lines[0].width, box.xMax(), 1);
    // Descent is negative, so adding it to the baseline gives the bottom of the line, which rests
    // on the box's lower edge at y 100.
    EXPECT_NEAR(r.lines[0].baseline + r.lines[0].descent, box.y, 1);
    TextStyle centred = s;
    centred.anchor = TextAnchor::Center;
    const TextLayout c = layoutText("Hello", centred, box, 1);
    EXPECT_NEAR(c.bounds.center().x, box.center().x, 1);
    EXPECT_NEAR(c.bounds.center().y, box.center().y, 1);

    TextStyle cut = s;
    cut.anchor = TextAnchor::TopLeft;
    cut.overflow = TextOverflow::Truncate;
    // Whole lines are dropped: at size 30 a height of 80 has room for two of the eight.
    EXPECT_EQ(layoutText("a\nb\nc\nd\ne\nf\ng\nh", cut, {0, 0, 100, 80}, 1).lines.size(), 2u);
}

TEST(TextGradient, InterpolatesBetweenStops) {
    TextGradient two{true, Color(1, 0, 0), Color(0, 0, 1)};
    EXPECT_EQ(two.at(0), Color(1, 0, 0));
    EXPECT_EQ(two.at(0.5f), Color(0.5f, 0, 0.5f));
    TextGradient gold;
    gold.stops = {{0.2f, Color(1, 1, 1)}, {0.5f, Color(1, 1, 0)}, {1, Color(0, 0, 0)}};
    EXPECT_EQ(gold.at(0), Color(1, 1, 1)); // before the first stop
    // 0.35 lies halfway between the stops at 0.2 and 0.5, so blue is halfway from 1 to 0. The
    // tolerance is for 0.2 and 0.35 having no exact float value.
    EXPECT_NEAR(gold.at(0.35f).b, 0.5f, 1e-5);
    EXPECT_EQ(gold.at(0.5f), Color(1, 1, 0));
    EXPECT_EQ(gold.at(0.75f), Color(0.5f, 0.5f, 0));
}

using TextDrawTest = GlTest;

struct Lit {
    int count = 0;
    // The bounds start inside out, so the first lit pixel sets all four; with no lit pixel they
    // stay that way and only count is meaningful.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

// Pixels brighter than the background, with their bounds in canvas coordinates (y up).
Lit litPixels(const Image& image, int threshold = 40) {
    Lit lit;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Image rows run from the top, so y 0 reads the last row: row 127 of an image 128
            // high.
            const std::uint8_t* p = image.at(x, image.height - 1 - y);
            // The brightest channel decides, so pure red or blue counts as much as white.
            if (std::max({p[0], p[1], p[2]}) < threshold) continue;
            ++lit.count;
            lit.minX = std::min(lit.minX, x);
            lit.maxX = std::max(lit.maxX, x);
            lit.minY = std::min(lit.minY, y);
            lit.maxY = std::max(lit.maxY, y);
        }
    return lit;
}

TEST_F(TextDrawTest, DrawsInsideItsBox) {
    GlyphCache cache;
    TextStyle s = style(32);
    s.anchor = TextAnchor::Left;
    const Rect box{20, 20, 200, 60};
    const TextLayout layout = layoutText("Hello", s, box, 1);
    DrawList list;
    drawText(list, cache, layout, s, Mat4(1.f));
    const Lit lit = litPixels(draw(list, 256, 128));
    EXPECT_GT(lit.count, 200);
    EXPECT_GE(lit.minX, 20);
    EXPECT_LE(lit.maxX, int(layout.bounds.xMax()) + 1);
    EXPECT_GE(lit.minY, 20);
    EXPECT_LE(lit.maxY, 80);
    EXPECT_EQ(list.batches().size(), 1u); // the whole label from one glyph page

    // Moved by a transform, the same pixels move with it.
    DrawList moved;
    // The shift is a whole number of pixels, so edge smoothing comes out the same and the pixel
    // count can be compared exactly.
    drawText(moved, cache, layout, s, glm::translate(Mat4(1.f), Vec3(30, 10, 0)));
    const Lit shifted = litPixels(draw(moved, 256, 128));
    EXPECT_EQ(shifted.minX, lit.minX + 30);
    EXPECT_EQ(shifted.minY, lit.minY + 10);
    EXPECT_EQ(shifted.count, lit.count);
}

TEST_F(TextDrawTest, ACacheWithTooManyPagesIsOverfullUntilCleared) {
    // Sixteen letters of size 64 do not fit on one page this small, and one page is the limit.
    GlyphCache cache(128, 1);
    TextStyle s = style(64);
    const TextLayout layout = layoutText("ABCDEFGHIJKLMNOP", s, {0, 0, 2000, 100}, 1);
    DrawList list;
    drawText(list, cache, layout, s, Mat4(1.f));
    // Going over the limit still adds pages; the cache only reports itself overfull, and clearing
    // it is left to the caller.
    ASSERT_GT(cache.pageCount(), 1u);
    EXPECT_TRUE(cache.overfull());
    cache.clear();
    EXPECT_FALSE(cache.overfull());
    EXPECT_EQ(cache.glyphCount(), 0u);
}

TEST_F(TextDrawTest, OutlineGradientShadowAndStrike) {
    GlyphCache cache;
    TextStyle s = style(96);
    s.outline = {16, Color(0, 0, 0)};
    s.gradient = {true, Color(1, 0, 0), Color(0, 0, 1)};
    const Rect box{0, 0, 160, 160};
    const TextLayout layout = layoutText("I", s, box, 1);
    DrawList list;
    drawText(list, cache, layout, s, Mat4(1.f));
    const Image out = draw(list, 160, 160, Color(0.5f, 0.5f, 0.5f));
    // Scan the row through the middle of the stem: grey, then the dark outline, then the fill.
    const Lit fill = litPixels(out, 250); // nothing is that bright here
    EXPECT_EQ(fill.count, 0);
    int column = -1;
    // Green tells the fill from the background: grey has red plus blue of about 255 too, but its
    // green is near 128. The black outline fails on the sum instead.
    for (int x = 0; x < 160 && column < 0; ++x)
        if (pixel(out, x, 80)[0] + pixel(out, x, 80)[2] > 200 && pixel(out, x, 80)[1] < 40) column = x;
    ASSERT_GE(column, 0) << "no filled stem found";
    // A few pixels in from the stem's left edge, clear of the smoothed border.
    const int mid = column + 4;
    int firstDark = -1;
    for (int x = 0; x < column; ++x)
        if (pixel(out, x, 80)[1] < 20) {
            firstDark = x;
            break;
        }
    ASSERT_GE(firstDark, 0);
    EXPECT_GE(column - firstDark, 12); // the stroke is about 16 px wide
    // Red at the top of the stem, blue at the bottom.
    auto isFill = [&](int y) {
        return pixel(out, mid, y)[1] < 40 && pixel(out, mid, y)[0] + pixel(out, mid, y)[2] > 150;
    };
    // The scans start at the canvas edges and move inwards, and the bounds in the loops end them
    // even if no fill is found.
    int top = 159, bottom = 0;
    while (top > 0 && !isFill(top))
        --top;
    while (bottom < 159 && !isFill(bottom))
        ++bottom;
    ASSERT_GT(top - bottom, 40);
    // Sampled 3 pixels inside each end, where the outline no longer blends into the fill.
    const auto high = pixel(out, mid, top - 3), low = pixel(out, mid, bottom + 3);
    EXPECT_GT(high[0], 2 * high[2]);
    EXPECT_GT(low[2], 2 * low[0]);

    // With a middle stop the fill turns green halfway, which two end colours alone cannot do.
    TextStyle three = s;
    three.outline = {};
    three.gradient.stops = {{0, Color(1, 0, 0)}, {0.5f, Color(0, 1, 0)}, {1, Color(0, 0, 1)}};
    const TextLayout tl = layoutText("I", three, box, 1);
    DrawList striped;
    drawText(striped, cache, tl, three, Mat4(1.f));
    // The gradient spans the line from ascent to descent, not the letter's own height, so its
    // middle is baseline + (ascent + descent) / 2. With an ascent of 90 and a descent of -20 that
    // is 35 above the baseline. The column is reused from the outlined text, so both layouts must
    // put the stem in the same place.
    const TextLine& line = tl.lines[0];
    const auto middle =
        pixel(draw(striped, 160, 160), mid, int(line.baseline + (line.ascent + line.descent) / 2));
    EXPECT_GT(middle[1], 200);

    // Strike-through: a horizontal run of fill colour across the word.
    TextStyle plain = style(24);
    DrawList struck;
    const TextLayout sl = layoutText("<s>-- -- --</s>", plain, box, 1);
    // One strike covers the whole run, spaces included, rather than one for each word.
    ASSERT_EQ(sl.strikes.size(), 1u);
    drawText(struck, cache, sl, plain, Mat4(1.f));
    const Image so = draw(struck, 160, 160);
    const int y = int(sl.strikes[0].rect.center().y);
    int run = 0;
    // Counts the lit pixels along the strike's centre row; a strike broken at the gaps would fall
    // short of its width by more than the 4 allowed.
    for (int x = 0; x < 160; ++x)
        run += pixel(so, x, y)[0] > 128;
    EXPECT_GT(run, int(sl.strikes[0].rect.width) - 4);

    // A shadow is drawn below and to the right of the glyphs.
    TextStyle shadowed = style(40);
    // The glyphs themselves are fully transparent, so every lit pixel comes from the shadow, which
    // must not take its alpha from the text colour.
    shadowed.color = colors::black.withAlpha(0);
    shadowed.shadow = {{6, -6}, Color(1, 1, 1)};
    DrawList shadow;
    drawText(shadow, cache, layoutText("I", shadowed, box, 1), shadowed, Mat4(1.f));
    DrawList unshadowed;
    TextStyle white = style(40);
    drawText(unshadowed, cache, layoutText("I", white, box, 1), white, Mat4(1.f));
    const Lit a = litPixels(draw(shadow, 160, 160)), b = litPixels(draw(unshadowed, 160, 160));
    // The same letter drawn plainly in the same box is the reference, so the two left edges differ
    // by exactly the shadow's offset.
    EXPECT_EQ(a.minX, b.minX + 6);
    EXPECT_EQ(a.minY, b.minY - 6);
}

TEST_F(TextDrawTest, InlineSpritesAndBrokenInputDrawSafely) {
    GlyphCache cache;
    auto red = Texture::fromImage(solid(8, 8, {255, 0, 0, 255}));
    const Sprite coin = Sprite::whole(red, "coin");
    // Returns a pointer to the local coin, which is declared first and so outlives the layouts
    // made with it; null marks an unknown name.
    const SpriteLookup lookup = [&](std::string_view name) { return name == "coin" ? &coin : nullptr; };
    TextStyle s = style(32);
    // Green text, so red at the sprite's centre can only come from the sprite.
    s.color = Color(0, 1, 0);
    const Rect box{0, 0, 256, 64};
    const TextLayout layout = layoutText("<sprite name=coin> 1,000", s, box, 1, lookup);
    ASSERT_EQ(layout.sprites.size(), 1u);
    DrawList list;
    drawText(list, cache, layout, s, Mat4(1.f));
    const Image out = draw(list, 256, 64);
    // The sprite takes a glyph slot of its own in the text, and its sprite field is an index into
    // layout.sprites.
    const PlacedGlyph& g = layout.glyphs[0];
    ASSERT_EQ(g.sprite, 0);
    EXPECT_THAT(pixel(out, int(g.spriteRect.center().x), int(g.spriteRect.center().y)),
                Near(std::array{255, 0, 0, 255}, 2));
    // An inline sprite is as tall as the font size, whatever its texture's size, here 8 pixels.
    EXPECT_NEAR(g.spriteRect.height, 32, 0.01);

    // An unknown sprite is skipped with a warning; malformed bytes draw as replacement glyphs.
    for (const char* text : {"<sprite name=none>x", "\xFF\xC3(\xE2\x82", "<size=0>a</size>", "\xF0\x9F\x8E",
                             "", "<color=#00ff00ff>\xED\xA0\x80</color>"}) {
        // Nothing is compared for these; each text only has to get through layout, drawing and
        // rendering, including the empty one and the one of size zero.
        DrawList any;
        drawText(any, cache, layoutText(text, s, box, 1, lookup), s, Mat4(1.f));
        draw(any, 256, 64);
    }
    const TextLayout broken = layoutText("\xFF\xFE", s, box, 1);
    EXPECT_EQ(broken.glyphs.size(), 2u);
}

} // namespace
} // namespace render_test
