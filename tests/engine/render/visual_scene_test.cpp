/*
 * Builds every picture it needs in memory, packs them into one atlas, and lays panels, text and
 * effects into a single draw list on a 640 by 360 canvas. Nothing is rendered while the list is
 * filled; one frame at the end draws it all into a 1280 by 720 target. Both the sliced images and
 * the text layouts rely on the atlas, the font family and the glyph cache, which therefore live
 * until the test ends. The order of the calls is the painting order, from the background to the
 * timer's label. Only the draw-call count, the pixel scale and the saving of the file are checked,
 * never the pixels.
 */
#include "gl_context.h"

#include "engine/render/atlas.h"
#include "engine/render/image_geometry.h"
#include "engine/render/text/text_draw.h"

#include <SDL.h>

#include <cmath>

namespace render_test {
namespace {

using namespace engine;
using namespace engine::render;

// A rounded panel with a rim and a gloss on its upper half, drawn to be nine-sliced.
Image panel(int size, int radius, Color rim, Color top, Color bottom) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The pixel centre is clamped into the square of corner centres, so d is 0 inside it
            // and grows towards the edge, round at the corners and straight along the sides. With
            // size 64 and radius 20 the pixel at x 0 halfway down clamps to 20, giving d 19.5 and
            // coverage 0.5. The radius may not exceed half the size, or the clamp's lower bound
            // would pass its upper one.
            const float cx = std::clamp(float(x) + 0.5f, float(radius), float(size - radius));
            const float cy = std::clamp(float(y) + 0.5f, float(radius), float(size - radius));
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            const float coverage = std::clamp(float(radius) - d, 0.f, 1.f);
            const float t = float(y) / float(size);
            Color c = Color::lerp(top, bottom, t);
            // The rim replaces the gradient in the outer four pixels: at x 3 the depth is 3.5, at
            // x 4 it is 4.5. The gloss repeats the depth test so that it never lightens the rim.
            if (float(radius) - d < 4) c = rim;
            if (t < 0.45f && float(radius) - d >= 4) c = Color::lerp(c, colors::white, 0.25f);
            std::uint8_t* p = image.at(x, y);
            p[0] = std::uint8_t(c.r * 255);
            p[1] = std::uint8_t(c.g * 255);
            p[2] = std::uint8_t(c.b * 255);
            p[3] = std::uint8_t(coverage * 255);
        }
    return image;
}

Image disc(int size, Color color) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half-pixel offset centres the circle between the middle pixels of an even size.
            // Alpha falls from 1 to 0 within the last pixel of the radius, while the colour stays
            // full there, so the edge blends without a dark fringe.
            const float d = std::hypot(float(x) + 0.5f - size / 2.f, float(y) + 0.5f - size / 2.f);
            const float a = std::clamp(size / 2.f - d, 0.f, 1.f);
            std::uint8_t* p = image.at(x, y);
            p[0] = std::uint8_t(color.r * 255);
            p[1] = std::uint8_t(color.g * 255);
            p[2] = std::uint8_t(color.b * 255);
            p[3] = std::uint8_t(a * 255);
        }
    return image;
}

using VisualScene = GlTest;

// Draws a small lobby-like scene and saves it as render_scene.png beside the test binary (in the
// build tree) for a person to look at; asserts only that it stays within the draw-call budget.
TEST_F(VisualScene, WritesAPictureOfPanelsTextAndEffects) {
    AtlasBuilder builder;
    // The 24 on each side is more than the corner radius of 20, so the round corners lie wholly in
    // the unstretched parts.
    builder.add("green", panel(64, 20, Color::hex("#ffd64a"), Color::hex("#5fe35a"), Color::hex("#128a1a")),
                {24, 24, 24, 24});
    builder.add("well", panel(64, 20, Color::hex("#a85d06"), Color::hex("#1a0830"), Color::hex("#2e1050")),
                {24, 24, 24, 24});
    builder.add("coin", disc(48, Color::hex("#ffc21a")));
    builder.add("white", disc(8, colors::white));
    const Atlas atlas = builder.build();
    auto family = FontFamily::load({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    // An assertion rather than an expectation: every text style below needs the family, so the
    // test ends here without it.
    ASSERT_TRUE(family);
    GlyphCache glyphs;
    // Holds the atlas by reference, so it must not outlive it. Names in sprite tags are the names
    // given to the builder.
    const SpriteLookup lookup = [&](std::string_view name) { return atlas.find(std::string(name)); };

    DrawList list;
    // One mesh is refilled for every shape. It is cleared after each add, or the next entry would
    // draw the earlier quads again.
    Mesh mesh;
    const Mat4 identity(1.f);
    // Background: a vertical purple gradient.
    mesh.addQuad({{0, 0}, {0, 0}, packPremultiplied(Color::hex("#1c0736"))},
                 {{640, 0}, {0, 0}, packPremultiplied(Color::hex("#1c0736"))},
                 {{640, 360}, {0, 0}, packPremultiplied(Color::hex("#5a1f9a"))},
                 {{0, 360}, {0, 0}, packPremultiplied(Color::hex("#5a1f9a"))});
    list.add(mesh, {});
    // Bokeh.
    const Sprite& dot = *atlas.find("white");
    for (int i = 0; i < 12; ++i) {
        mesh.clear();
        // Sizes and places come from the index instead of a random source, so each run gives the
        // same picture. For i = 5 the dot is 16 across, at x 265 and y 485 - 360 = 125.
        const float r = 10 + float(i % 4) * 6;
        buildSimpleImage(mesh, {float(i * 53 % 640), float(i * 97 % 360), r, r}, dot, Color(1, 1, 1, 0.12f),
                         identity);
        list.add(mesh, {.texture = dot.textureId(), .blend = BlendMode::Additive});
    }

    TextStyle gold;
    gold.fonts = family;
    gold.size = 40;
    gold.outline = {3, Color::hex("#ffd64a")};
    // A sixth of the font size, about 6.7, and so wider than the inner outline of 3 and visible
    // around it.
    gold.outerOutline = {40 / 6.f, Color::hex("#3a1400")};
    gold.gradient.enabled = true;
    // Light and dark stops alternate, which gives the letters a metallic band instead of one
    // smooth fade.
    gold.gradient.stops = {{0.1f, Color::hex("#fff8c9")},
                           {0.35f, Color::hex("#ffd64a")},
                           {0.55f, Color::hex("#e08f0b")},
                           {0.75f, Color::hex("#ffd95e")},
                           {0.95f, Color::hex("#a85d06")}};
    gold.shadow = {{0, -3}, Color(0, 0, 0, 0.5f)};
    // The canvas is drawn at twice its size, as on a HiDPI screen: text is rasterised at that scale.
    constexpr float scale = 2;
    drawText(list, glyphs, layoutText("MEROVANTA SLOTS", gold, {0, 290, 640, 60}, scale), gold, identity);

    // A number in a dark well, with a coin sprite inline.
    mesh.clear();
    const Rect wellRect{40, 220, 300, 54};
    buildSlicedImage(mesh, wellRect, *atlas.find("well"), colors::white, identity, 0.6f);
    // Takes the first page, which holds as long as these few small pictures fit on one page; the
    // dots above ask their sprite for its texture instead.
    list.add(mesh, {.texture = atlas.pages()[0]->id()});
    TextStyle number;
    number.fonts = family;
    number.size = 30;
    number.outline = {3, Color(0, 0, 0)};
    number.bestFit = true;
    number.minSize = 12;
    drawText(list, glyphs, layoutText("<sprite name=coin> 1,248,500", number, wellRect, scale, lookup),
             number, identity);

    // A button with a press glow, nine-sliced and bright.
    const Rect button{380, 214, 220, 66};
    mesh.clear();
    buildSlicedImage(mesh, button, *atlas.find("green"), colors::white, identity);
    list.add(mesh, {.texture = atlas.pages()[0]->id(), .material = {.brightness = 1.15f}});
    // Copied from the number's style, so best fit has to be switched off again for the label to
    // keep its size of 34.
    TextStyle label = number;
    label.size = 34;
    label.bestFit = false;
    label.outline = {34 / 6.f, Color::hex("#0a3a08")};
    drawText(list, glyphs, layoutText("COLLECT", label, button, scale), label, identity);

    // Wrapped multilingual text, clipped by a mask, and a radial timer.
    TextStyle body;
    body.fonts = family;
    body.size = 18;
    body.anchor = TextAnchor::TopLeft;
    body.outline = {2, Color(0, 0, 0, 0.8f)};
    // Push and pop must pair up around this text alone: the timer starts at x 420, beyond the
    // clip's right edge at 340, and would be cut away.
    list.pushClip({40, 40, 300, 150});
    drawText(
        list, glyphs,
        layoutText("Glückwunsch! <color=#ffd64a>Freispiele</color> gewonnen. ボーナスゲームが始まります。"
                   "<s>Поздравляем</s> <size=26>大奖</size> 1,000,000,000,000",
                   body, {40, 40, 300, 150}, scale),
        body, identity);
    list.popClip();
    mesh.clear();
    // The 0.7 is the filled share and matches the "70%" written over the same rectangle.
    buildFilledImage(mesh, {420, 50, 120, 120}, *atlas.find("coin"), colors::white, identity,
                     {FillMethod::Radial360, 2, 0.7f, true});
    list.add(mesh, {.texture = atlas.pages()[0]->id(), .material = {.power = 0.3f}});
    TextStyle grey = body;
    // The copied body style is anchored top left, which would put the percentage in a corner of
    // the coin.
    grey.anchor = TextAnchor::Center;
    grey.size = 22;
    drawText(list, glyphs, layoutText("70%", grey, {420, 50, 120, 120}, scale), grey, identity);

    RenderTarget target(1280, 720);
    renderer().beginFrame(target.framebuffer(), 1280, 720, {0, 0, 1280, 720});
    // 1280 / 640 and 720 / 360 are both 2, the scale that the text layouts were given; if the two
    // differed, glyphs would be rasterised at the wrong size.
    EXPECT_EQ(renderer().pixelScale({640, 360}), scale);
    renderer().drawCanvas(
        list, {.size = {640, 360}, .bloom = {.enabled = true, .threshold = 0.8f, .intensity = 0.6f}});
    const FrameStats stats = renderer().endFrame();
    // The list receives 16 meshes and five texts, and the rest of the allowance is left for bloom
    // and for texts that take several calls.
    EXPECT_LE(stats.drawCalls, 40);
    // SDL may return null here, and otherwise hands over a buffer that the caller frees, so the
    // path is copied into a string first.
    char* base = SDL_GetBasePath();
    const std::string folder = base ? base : "";
    SDL_free(base);
    ASSERT_TRUE(target.savePng(folder + "render_scene.png"));
}

} // namespace
} // namespace render_test
