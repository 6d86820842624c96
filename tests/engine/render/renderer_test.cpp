/*
 * Draws small scenes through the shared renderer and compares the pixels read back, along with the
 * batch and draw call counts. Most tests fill a DrawList, pass it to draw() and sample the result
 * with pixel(), whose y counts upwards. The fixture fails a test that leaves an engine error
 * logged, so a test that provokes one resets the log itself. Counts from lastFrame() belong to the
 * latest frame drawn, so they are read before another draw.
 */
#include "gl_context.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

namespace render_test {
namespace {

using namespace engine;
using namespace engine::render;

// The uv rectangle of a whole texture, also passed for plain coloured rectangles that name no
// texture.
constexpr Rect all{0, 0, 1, 1};

using RendererTest = GlTest;

TEST_F(RendererTest, BlendsPremultipliedAndAdditive) {
    // A half-transparent red texel must blend as red over white, never darken it (no dark fringe).
    auto halfRed = Texture::fromImage(solid(4, 4, {255, 0, 0, 128}));
    DrawList list;
    list.addRect({0, 0, 32, 32}, all, colors::white, {});
    // The same half red is drawn twice over white, once from a texel's alpha and once from the
    // vertex colour. Both must keep red at 255 and let 127 of the white's green and blue through.
    list.addRect({0, 0, 16, 32}, all, colors::white, {.texture = halfRed->id()});
    list.addRect({16, 0, 16, 32}, all, Color(1, 0, 0, 0.5f), {});
    list.addRect({0, 32, 32, 32}, all, Color(1, 0, 0), {});
    list.addRect({0, 32, 32, 32}, all, Color(0, 1, 0, 0.5f), {.blend = BlendMode::Additive});
    const Image out = draw(list, 32, 64);
    EXPECT_THAT(pixel(out, 8, 16), Near(std::array{255, 127, 127, 255}, 2));
    EXPECT_THAT(pixel(out, 24, 16), Near(std::array{255, 127, 127, 255}, 2));
    // Additive adds colour times alpha and leaves what is below: red plus half green.
    EXPECT_THAT(pixel(out, 16, 48), Near(std::array{255, 128, 0, 255}, 2));
}

// A picture uploaded from a kept image and from one handed over (converted in its own buffer) lands
// the same way up and premultiplied alike; odd heights keep their middle row.
TEST_F(RendererTest, PicturesUploadUprightWhetherCopiedOrHandedOver) {
    for (int height : {3, 4}) {
        Image rows(2, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 2; ++x) {
                std::uint8_t* p = rows.at(x, y);
                p[0] = std::uint8_t(60 * y);
                p[1] = 200;
                p[2] = std::uint8_t(100 * x);
                // Only row 1 is translucent. At height 3 that is the middle row, the one that
                // stays in place when the rows are flipped.
                p[3] = y == 1 ? 128 : 255;
            }
        // The copy has to be taken before the move below, which leaves rows empty.
        const Image kept = rows;
        auto copied = Texture::fromImage(kept);
        auto handed = Texture::fromImage(std::move(rows));
        ASSERT_TRUE(copied && handed);
        EXPECT_TRUE(rows.empty());
        for (auto* texture : {copied.get(), handed.get()}) {
            DrawList list;
            list.addRect({0, 0, 2, float(height)}, all, colors::white, {.texture = texture->id()});
            const Image out = draw(list, 2, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < 2; ++x) {
                    // Over black, a premultiplied texel shows its colour times its alpha; the
                    // image's top row is the canvas's highest (pixel counts y upwards).
                    const int row = height - 1 - y, a = row == 1 ? 128 : 255;
                    // At height 3, y = 1 shows row 1 with alpha 128, so its green is 200 * 128 /
                    // 255 = 100. In the rows with alpha 255 green stays 200.
                    EXPECT_THAT(
                        pixel(out, x, y),
                        Near(std::array{60 * row * a / 255, 200 * a / 255, 100 * x * a / 255, 255}, 2))
                        << "height " << height << " at " << x << "," << y;
                }
        }
    }
}

TEST_F(RendererTest, ClipRectanglesNestByIntersection) {
    DrawList list;
    list.pushClip({10, 10, 40, 40});
    list.pushClip({30, 0, 100, 100});
    // The clips span x 10 to 50 and 30 to 130, y 10 to 50 and 0 to 100; their common part is x 30
    // to 50 and y 10 to 50.
    EXPECT_EQ(list.clip(), (Rect{30, 10, 20, 40}));
    list.addRect({0, 0, 64, 64}, all, colors::white, {});
    list.popClip();
    list.addRect({0, 0, 64, 4}, all, Color(0, 0, 1), {}); // wholly outside the outer clip
    list.popClip();
    list.addRect({60, 60, 4, 4}, all, Color(0, 1, 0), {});
    const Image out = draw(list, 64, 64);
    EXPECT_THAT(pixel(out, 40, 30), Near(std::array{255, 255, 255, 255}, 0));
    EXPECT_THAT(pixel(out, 30, 10), Near(std::array{255, 255, 255, 255}, 0)); // clip edges are inclusive-low
    // In turn: inside the outer clip but left of the inner one, on the high x edge, just below the
    // low y edge, on the high y edge, and inside the blue rectangle that was clipped away. High
    // edges are exclusive, so x = 50 and y = 50 stay black.
    for (auto [x, y] : {std::pair{20, 30}, {50, 30}, {40, 9}, {40, 50}, {5, 2}})
        EXPECT_THAT(pixel(out, x, y), Near(std::array{0, 0, 0, 255}, 0)) << x << "," << y;
    EXPECT_THAT(pixel(out, 62, 62), Near(std::array{0, 255, 0, 255}, 0)); // clip stack emptied
}

TEST_F(RendererTest, MaterialParamsShadeAsDocumented) {
    struct Case {
        const char* name;
        Color color;
        MaterialParams material;
        std::array<int, 4> expected;
    };
    // Colours are scaled to 0..255: 0.25 gives 64, and doubled brightness gives 128. Brightness
    // multiplies, so black stays black, while power and the mask tint can lift it. Pure red in
    // grey is 0.299 * 255 = 76.
    const Case cases[] = {
        {"neutral", Color(0.25f, 0.5f, 1), {}, {64, 128, 255, 255}},
        {"brightness doubles", Color(0.25f, 0.25f, 0.25f), {.brightness = 2}, {128, 128, 128, 255}},
        {"brightness keeps black", Color(0, 0, 0), {.brightness = 3}, {0, 0, 0, 255}},
        {"mask tint washes white", Color(0.2f, 0.4f, 0.6f), {.maskTint = 1}, {255, 255, 255, 255}},
        {"half mask tint", Color(0, 0, 0), {.maskTint = 0.5f}, {128, 128, 128, 255}},
        {"grey takes luma", Color(1, 0, 0), {.grey = 1}, {76, 76, 76, 255}},
        {"power lifts black", Color(0, 0, 0), {.power = 1}, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.addRect({0, 0, 8, 8}, all, c.color, {.material = c.material});
        EXPECT_THAT(pixel(draw(list, 8, 8), 4, 4), Near(c.expected, 2)) << c.name;
    }
}

// A drawing joins an earlier batch of its texture and shader when nothing drawn since touches it:
// the picture is the same with fewer calls. One that touches what came between keeps its place.
TEST_F(RendererTest, DrawingsApartJoinAnEarlierBatchOfTheirTexture) {
    auto red = Texture::fromImage(solid(2, 2, {255, 0, 0, 255}));
    auto blue = Texture::fromImage(solid(2, 2, {0, 0, 255, 255}));
    const std::array<int, 4> redPixel{255, 0, 0, 255}, bluePixel{0, 0, 255, 255};
    struct Drawing {
        Rect rect;
        const Texture* texture;
        MaterialParams material;
    };
    struct Case {
        const char* name;
        std::vector<Drawing> drawings;
        std::size_t batches;
    };
    // In "apart" the second red touches no blue and joins the first red's batch. In "over" it
    // spans x 10 to 14 across a blue that spans 8 to 12, so moving it earlier would put it
    // underneath. In "edges touching" the two only share the line x = 8, which already counts as
    // contact. In the last case the texture matches but the grey material needs a different
    // shader.
    const std::vector<Case> cases{
        {"apart",
         {{{0, 0, 4, 4}, red.get(), {}}, {{8, 0, 4, 4}, blue.get(), {}}, {{0, 8, 4, 4}, red.get(), {}}},
         2},
        {"over",
         {{{0, 0, 4, 4}, red.get(), {}}, {{8, 0, 4, 4}, blue.get(), {}}, {{10, 0, 4, 4}, red.get(), {}}},
         3},
        {"edges touching",
         {{{0, 0, 4, 4}, red.get(), {}}, {{4, 8, 4, 4}, blue.get(), {}}, {{8, 8, 4, 4}, red.get(), {}}},
         3},
        {"another shader",
         {{{0, 0, 4, 4}, red.get(), {}},
          {{8, 0, 4, 4}, blue.get(), {}},
          {{0, 8, 4, 4}, red.get(), {.grey = 0.5f}}},
         3},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const Drawing& d : c.drawings)
            list.addRect(d.rect, all, colors::white, {.texture = d.texture->id(), .material = d.material});
        EXPECT_EQ(list.batches().size(), c.batches) << c.name;
        const Image picture = draw(list, 16, 16);
        EXPECT_EQ(renderer().lastFrame().drawCalls, int(c.batches)) << c.name;
        // Whatever the batches, each drawing shows where it was drawn and the later one is on top.
        for (std::size_t i = 0; i < c.drawings.size(); ++i) {
            const Drawing& d = c.drawings[i];
            const bool isRed = d.texture == red.get() && d.material == MaterialParams{};
            // The greyed red shows neither of the two expected colours, so only its batch is
            // checked.
            if (d.texture == red.get() && !isRed) continue;
            // One pixel in from the low corner avoids the overlap: in "over" the blue is sampled
            // at x = 9, and the later red begins at 10.
            EXPECT_THAT(pixel(picture, int(d.rect.x) + 1, int(d.rect.y) + 1),
                        Near(isRed ? redPixel : bluePixel, 2))
                << c.name << " drawing " << i;
        }
    }
}

TEST_F(RendererTest, OneAtlasDrawsInOneCall) {
    AtlasBuilder builder;
    for (int i = 0; i < 20; ++i)
        builder.add("pic" + std::to_string(i), solid(8 + i, 8, {std::uint8_t(i * 10), 200, 100, 255}));
    const Atlas atlas = builder.build();
    // A single page means a single texture, without which one draw call could not be expected.
    ASSERT_EQ(atlas.pages().size(), 1u);
    DrawList list;
    for (int i = 0; i < 500; ++i) {
        // The 20 pictures repeat in turn, so neighbouring quads show different sprites while their
        // texture stays the same.
        const Sprite& s = *atlas.find("pic" + std::to_string(i % 20));
        // Materials, blends and clips vary freely without breaking the batch.
        if (i % 50 == 0) list.pushClip({0, 0, 100, 100});
        list.addRect({float(i % 30) * 4, float(i / 30) * 4, 8, 8}, s.uv, colors::white,
                     {.texture = s.textureId(),
                      .material = {.brightness = 1 + float(i % 3)},
                      .blend = i % 7 ? BlendMode::Normal : BlendMode::Additive});
        if (i % 50 == 49) list.popClip();
    }
    draw(list, 128, 128);
    EXPECT_EQ(renderer().lastFrame().drawCalls, 1);
    // Rectangles outside the clip are counted as well: columns 25 to 29 start at x = 100 or
    // beyond, where the clip ends.
    EXPECT_EQ(renderer().lastFrame().quads, 500u);

    // Alternating textures cost one call each; the list shows it before drawing.
    DrawList mixed;
    auto other = Texture::fromImage(solid(2, 2, {255, 255, 255, 255}));
    // These rectangles share one place, so none can move past its neighbour to join an earlier
    // batch. Texture 0 stands for no texture and alternates with the real one.
    for (int i = 0; i < 6; ++i)
        mixed.addRect({0, 0, 4, 4}, all, colors::white, {.texture = i % 2 ? other->id() : 0u});
    EXPECT_EQ(mixed.batches().size(), 6u);

    // A mesh whose indices run past its vertices is refused, not drawn from stray memory.
    Mesh broken;
    broken.vertices.resize(3);
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
    broken.indices = {0, 1, 3};
    DrawList refused;
    refused.add(broken, {});
    EXPECT_TRUE(refused.batches().empty());
    EXPECT_EQ(Log::errorCount(), 1);
    // The refusal was expected; without this reset the fixture's TearDown would fail the test over
    // the logged error.
    Log::resetErrors();
}

TEST_F(RendererTest, BloomGlowsAroundBrightPartsOnlyWhenEnabled) {
    DrawList list;
    list.addRect({56, 56, 16, 16}, all, colors::white, {});
    list.addRect({0, 0, 16, 16}, all, Color(0.3f, 0.3f, 0.3f), {}); // below the threshold
    const Image plain = draw(list, 128, 128);
    const Image glowing =
        draw(list, 128, 128, colors::black, {.enabled = true, .threshold = 0.5f, .intensity = 1});
    // The bright quad ends at y = 72, so y = 80 lies outside it and stays black unless bloom
    // spreads light there. The glow must also fade with distance, hence the comparison with y =
    // 110.
    EXPECT_EQ(pixel(plain, 64, 80)[0], 0);
    EXPECT_GT(pixel(glowing, 64, 80)[0], 20); // a few pixels above the quad
    EXPECT_GT(pixel(glowing, 64, 80)[0], pixel(glowing, 64, 110)[0]);
    EXPECT_EQ(pixel(glowing, 24, 8)[0], 0); // the dim quad casts no glow
    // The dim quad at 0.3 is under the threshold of 0.5, so it must look the same with bloom on.
    EXPECT_THAT(pixel(glowing, 4, 4), Near(pixel(plain, 4, 4), 1));
    // The glowing picture was drawn last, so this count is for the frame with bloom, which needs
    // more than the one call of its list.
    EXPECT_GE(renderer().lastFrame().drawCalls, 2);
}

TEST_F(RendererTest, LetterboxKeepsTheDesignAspect) {
    EXPECT_EQ(letterbox(1280, 720, 16.f / 9), (Viewport{0, 0, 1280, 720}));
    // At 16:9 a height of 720 allows a width of 1280, and the spare 320 is split into bars of 160.
    // In the next line the spare height is 1024 - 720 = 304, so the picture starts at 152.
    EXPECT_EQ(letterbox(1600, 720, 16.f / 9), (Viewport{160, 0, 1280, 720}));
    EXPECT_EQ(letterbox(1280, 1024, 16.f / 9), (Viewport{0, 152, 1280, 720}));
    // An aspect of 0 asks for no fixed shape and gives the whole window.
    EXPECT_EQ(letterbox(800, 600, 0), (Viewport{0, 0, 800, 600}));

    // Bars are black whatever the background.
    RenderTarget target(100, 50);
    // An aspect of 1 in 100x50 leaves a 50x50 view from x = 25 to 75, so x = 10 falls in a bar and
    // x = 50 in the blue background.
    renderer().beginFrame(target.framebuffer(), 100, 50, letterbox(100, 50, 1), Color(0, 0, 1));
    renderer().endFrame();
    const Image out = target.read();
    EXPECT_THAT(pixel(out, 10, 25), Near(std::array{0, 0, 0, 255}, 0));
    EXPECT_THAT(pixel(out, 50, 25), Near(std::array{0, 0, 255, 255}, 0));
}

TEST_F(RendererTest, OutlinesCloseTheirCornersAndLeaveTheInsideAlone) {
    DrawList list;
    // A rectangle from (10, 10) to (50, 30), drawn 4 pixels wide: each edge covers 2 pixels either side.
    const Vec2 corners[] = {{10, 10}, {10, 30}, {50, 30}, {50, 10}};
    list.addOutline(corners, 4, Color(0, 0, 1));
    // Nothing for a lone point.
    const Vec2 lone[] = {{5, 5}};
    list.addOutline(lone, 4, colors::white);
    // One quad for each of the four edges, including the closing one from the last point back to
    // the first.
    EXPECT_EQ(list.quadCount(), 4u);
    const Image out = draw(list, 64, 40);
    const std::array blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    // The points (9, 9) and (51, 31) lie diagonally outside the corner points, so they are blue
    // only if the edges reach far enough to fill the corners.
    for (auto [x, y] : {std::pair{30, 10}, {30, 30}, {10, 20}, {50, 20}, {9, 9}, {51, 31}, {11, 29}})
        EXPECT_THAT(pixel(out, x, y), Near(blue, 0)) << x << "," << y;
    // The band ends 2 pixels from its line, so (13, 13) is already inside the frame and (30, 34)
    // beyond it. (5, 5) is the lone point.
    for (auto [x, y] : {std::pair{30, 20}, {13, 13}, {47, 27}, {30, 34}, {6, 20}, {5, 5}})
        EXPECT_THAT(pixel(out, x, y), Near(black, 0)) << x << "," << y;
}

TEST_F(RendererTest, ImagesEncodeToPngExactlyAndToJpegClosely) {
    Image picture(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* p = picture.at(x, y);
            p[0] = std::uint8_t(x * 30), p[1] = std::uint8_t(y * 60), p[2] = 200, p[3] = 255;
        }
    std::string why;
    const std::string png = encodeImage(picture, ImageFormat::Png, 75, &why);
    ASSERT_FALSE(png.empty()) << why;
    // A PNG file begins with one non-letter byte followed by these three letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const Image fromPng = loadImageFromMemory(png);
    EXPECT_EQ(fromPng.width, 8);
    // PNG is lossless, so the gradient must return byte for byte.
    EXPECT_EQ(fromPng.pixels, picture.pixels);

    // JPEG loses detail, so a flat colour replaces the gradient and the comparison below allows 4
    // per channel.
    picture.fill(40, 160, 220, 255);
    const std::string jpeg = encodeImage(picture, ImageFormat::Jpeg, 90, &why);
    ASSERT_FALSE(jpeg.empty()) << why;
    EXPECT_EQ(jpeg.substr(0, 2), "\xff\xd8");
    const Image fromJpeg = loadImageFromMemory(jpeg);
    ASSERT_EQ(fromJpeg.height, 4);
    EXPECT_THAT(pixel(fromJpeg, 3, 2), Near(std::array{40, 160, 220, 255}, 4));

    EXPECT_TRUE(encodeImage(Image(), ImageFormat::Png, 75, &why).empty());
    // Encoding fails with an empty string, and the reason goes to the last argument.
    EXPECT_EQ(why, "the image is empty");
}

TEST_F(RendererTest, ScreenshotsRoundTripThroughPng) {
    DrawList list;
    list.addRect({0, 0, 16, 8}, all, Color(1, 0.5f, 0), {});
    RenderTarget target(16, 16);
    renderer().beginFrame(target.framebuffer(), 16, 16, {0, 0, 16, 16});
    renderer().drawCanvas(list, {.size = {16, 16}});
    renderer().endFrame();
    const auto path = std::filesystem::temp_directory_path() / "render_roundtrip.png";
    ASSERT_TRUE(target.savePng(path.string()));
    const Image loaded = loadImage(path.string());
    ASSERT_EQ(loaded.width, 16);
    // The rectangle fills the lower half of the canvas. Orange at y = 4 and black at y = 12 show
    // that saving and loading keep the picture upright.
    EXPECT_THAT(pixel(loaded, 4, 4), Near(std::array{255, 128, 0, 255}, 1));
    EXPECT_THAT(pixel(loaded, 4, 12), Near(std::array{0, 0, 0, 255}, 0));
    std::filesystem::remove(path);

    // JPEG, read from memory as packages deliver it.
    const auto jpeg = std::filesystem::temp_directory_path() / "render_roundtrip.jpg";
    // The surface borrows the pixels of loaded, which must outlive it; freeing the surface leaves
    // them alone. The pitch is 16 pixels * 4 bytes = 64.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(loaded.pixels.data()),
                                                              16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, jpeg.string().c_str(), 95), 0);
    SDL_FreeSurface(surface);
    std::ifstream file(jpeg, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    std::filesystem::remove(jpeg);
    auto texture = Texture::loadFromMemory(bytes);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 16);
    // The JPEG is lossy, so 12 per channel is allowed here, against 1 for the PNG above.
    EXPECT_THAT(pixel(loadImageFromMemory(bytes), 4, 2), Near(std::array{255, 128, 0, 255}, 12));

    std::string error;
    // A failed load returns an empty image and explains itself through error instead of throwing.
    // Bytes in no known picture format end the same way.
    EXPECT_TRUE(loadImage("/no/such/file.png", &error).empty());
    EXPECT_FALSE(error.empty());
    const std::uint8_t garbage[] = {1, 2, 3, 4};
    EXPECT_TRUE(loadImageFromMemory(garbage, &error).empty());
}

} // namespace
} // namespace render_test
