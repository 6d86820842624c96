// The atlases of resource folders on a real GL context: pictures asked for while a scene builds
// arrive by the end of its step, a picture unlike its manifest entry is left out, and atlases no
// longer in use are let go at a scene change beyond what is kept.
#include "engine/assets/resources.h"
#include "engine/render/draw_list.h"
#include "gl_context.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using testsupport::EngineTest;

namespace {

namespace fs = std::filesystem;

// Top half red, bottom half yellow, so a flipped or misplaced picture shows.
render::Image twoTone(int width, int height) {
    render::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y); // rows from the top
            p[0] = 255;
            p[1] = y < height / 2 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    return image;
}

class ResourceAtlases : public EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("atlas_res_test_" + std::to_string(::getpid()));
    static constexpr int wideWidth = 2100;

    void SetUp() override {
        EngineTest::SetUp();
        render_test::renderer();
        fs::create_directories(dir / "art");
        ASSERT_TRUE(render::savePng(twoTone(8, 8), (dir / "art/two_tone.png").string()));
        ASSERT_TRUE(
            render::savePng(render_test::solid(6, 4, {0, 0, 255, 255}), (dir / "art/blue.png").string()));
        ASSERT_TRUE(
            render::savePng(render_test::solid(40, 40, {0, 255, 0, 255}), (dir / "art/big.png").string()));
        // Wider than an atlas page, so it gets a texture of its own beside its folder's page.
        ASSERT_TRUE(render::savePng(render_test::solid(wideWidth, 2, {255, 0, 0, 255}),
                                    (dir / "art/wide.png").string()));
        std::ofstream(dir / "manifest.json") << R"({"version":1,"fallbackFonts":[],"resources":{
            "tiles/twotone": {"type":"image","file":"art/two_tone.png","width":8,"height":8},
            "tiles/blue": {"type":"image","file":"art/blue.png","width":6,"height":4},
            "marks/blue": {"type":"image","file":"art/blue.png","width":6,"height":4},
            "wrong/small": {"type":"image","file":"art/big.png","width":4,"height":4},
            "wrong/blue": {"type":"image","file":"art/blue.png","width":6,"height":4},
            "mixed/blue": {"type":"image","file":"art/blue.png","width":6,"height":4},
            "mixed/wide": {"type":"image","file":"art/wide.png","width":2100,"height":2}}})";
        ASSERT_TRUE(res().mount(dir));
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    Resources& res() { return resources(world); }

    // The colour a sprite shows at a point of it (0..1, y up), drawn over a whole small canvas.
    std::array<int, 4> colourAt(const SpritePtr& sprite, float u, float v) {
        render::DrawList list;
        list.addRect({0, 0, 16, 16}, sprite->uv, colors::white, {.texture = sprite->textureId()});
        return render_test::pixel(render_test::draw(list, 16, 16), int(u * 16), int(v * 16));
    }
    // Builds a scene whose builder asks for the given sprites, through an asynchronous load.
    std::vector<SpritePtr> buildScene(const std::string& name, std::vector<std::string> paths) {
        std::vector<SpritePtr> sprites;
        world.registerScene(name, [&, paths](World&) {
            for (const auto& path : paths)
                sprites.push_back(res().sprite(path));
        });
        auto load = world.loadSceneAsync(name);
        for (int i = 0; i < 20 && !load->done; ++i)
            steps(1);
        EXPECT_TRUE(load->done);
        return sprites;
    }
};

using render_test::Near;
const std::array<int, 4> red{255, 0, 0, 255}, yellow{255, 255, 0, 255}, blue{0, 0, 255, 255};

} // namespace

TEST_F(ResourceAtlases, PicturesAskedForWhileASceneBuildsArriveByTheEndOfItsStep) {
    auto sprites = buildScene("Board", {"tiles/twotone", "marks/blue", "tiles/blue"});
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& s : sprites)
        ASSERT_TRUE(s && s->texture);
    EXPECT_EQ(sprites[0]->size, Vec2(8, 8));
    EXPECT_EQ(sprites[0]->texture, sprites[2]->texture); // one page per folder
    EXPECT_THAT(colourAt(sprites[0], 0.5f, 0.75f), Near(red, 2));
    EXPECT_THAT(colourAt(sprites[0], 0.5f, 0.25f), Near(yellow, 2));
    EXPECT_THAT(colourAt(sprites[1], 0.5f, 0.5f), Near(blue, 2));
    EXPECT_THAT(colourAt(sprites[2], 0.5f, 0.5f), Near(blue, 2));

    // A scene built outside a step (the first one) has its pictures by the time it is up.
    SpritePtr first, second;
    world.registerScene("First", [&](World&) {
        first = res().sprite("marks/blue");
        second = res().sprite("mixed/wide");
    });
    world.loadSceneNow("First");
    ASSERT_TRUE(first && second);
    EXPECT_THAT(colourAt(first, 0.5f, 0.5f), Near(blue, 2));
    EXPECT_THAT(colourAt(second, 0.5f, 0.5f), Near(red, 2));

    // Outside a step a folder is ready at once.
    auto again = res().sprite("tiles/twotone");
    EXPECT_EQ(again, sprites[0]);
    World other(2);
    ASSERT_TRUE(resources(other).mount(dir));
    auto atOnce = resources(other).sprite("tiles/twotone");
    ASSERT_TRUE(atOnce);
    EXPECT_EQ(atOnce->uv, sprites[0]->uv);
    EXPECT_THAT(colourAt(atOnce, 0.5f, 0.75f), Near(red, 2));
}

// A manifest that understates a picture's size must not let the picture spill over its neighbours
// or beyond its page: it is left out with a warning, and its neighbour still shows.
TEST_F(ResourceAtlases, APictureLargerThanItsManifestSaysIsLeftOut) {
    auto sprites = buildScene("Wrong", {"wrong/small", "wrong/blue"});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_THAT(colourAt(sprites[1], 0.5f, 0.5f), Near(blue, 2));
    EXPECT_THAT(colourAt(sprites[0], 0.5f, 0.5f), Near((std::array<int, 4>{0, 0, 0, 255}), 0)); // clear
    EXPECT_EQ(res().sprite("wrong/small"), nullptr);
    ASSERT_EQ(res().misses().size(), 1u);
    res().clearMisses();
}

TEST_F(ResourceAtlases, AtlasesNoLongerInUseGoAtASceneChangeBeyondWhatIsKept) {
    res().keepUnusedAtlases(0);
    auto first = buildScene("First", {"tiles/twotone", "marks/blue"});
    const std::size_t both = res().atlasBytes();
    EXPECT_GT(both, 0u);
    EXPECT_EQ(res().unusedAtlasBytes(), 0u);

    // The second scene holds the tiles only; the marks go once it is up.
    SpritePtr tiles = first[0];
    first.clear();
    auto second = buildScene("Second", {"tiles/twotone"});
    EXPECT_LT(res().atlasBytes(), both);
    EXPECT_EQ(res().unusedAtlasBytes(), 0u);
    EXPECT_EQ(second[0], tiles);

    // Kept within the allowance, they stay; beyond it, they go.
    res().keepUnusedAtlases(std::size_t(1) << 20);
    tiles.reset();
    second.clear();
    buildScene("Third", {});
    EXPECT_GT(res().unusedAtlasBytes(), 0u);
    res().keepUnusedAtlases(0);
    buildScene("Fourth", {});
    EXPECT_EQ(res().atlasBytes(), 0u);

    // Asked for again, a folder loads anew.
    auto back = buildScene("Back", {"tiles/twotone"});
    ASSERT_TRUE(back[0]);
    EXPECT_THAT(colourAt(back[0], 0.5f, 0.75f), Near(red, 2));
}

// A folder's textures load only once one of their sprites is handed out: a screen showing one small
// picture of a folder does not pay for the folder's large ones, and a texture asked for later still
// arrives whole.
TEST_F(ResourceAtlases, ATextureLoadsOnlyOnceOneOfItsSpritesIsAskedFor) {
    res().keepUnusedAtlases(0);
    auto small = buildScene("Small", {"mixed/blue"});
    ASSERT_TRUE(small[0]);
    EXPECT_THAT(colourAt(small[0], 0.5f, 0.5f), Near(blue, 2));
    const std::size_t page = res().atlasBytes();
    EXPECT_GT(page, 0u);
    EXPECT_LT(page, std::size_t(wideWidth) * 2 * 4);

    auto wide = res().sprite("mixed/wide");
    ASSERT_TRUE(wide);
    EXPECT_NE(wide->texture, small[0]->texture);
    EXPECT_EQ(res().atlasBytes(), page + std::size_t(wideWidth) * 2 * 4);
    EXPECT_THAT(colourAt(wide, 0.5f, 0.5f), Near(red, 2));
    EXPECT_TRUE(res().misses().empty());
}

// A scene prepared ahead has its listed textures uploaded over the steps before it is built, so its
// build step starts none of them; a sprite handed out while its texture is still being prepared
// arrives whole all the same.
TEST_F(ResourceAtlases, APreparedSceneFindsItsTexturesUpWhenItIsBuilt) {
    std::vector<std::string> started;
    res().onTextureStarted = [&](const std::string& picture) { started.push_back(picture); };
    res().setScenePictures("Prepared", {"tiles/blue", "mixed/wide"});
    world.prepareScene("Prepared");
    EXPECT_EQ(started.size(), 2u); // the tiles' page and the wide picture's own texture
    started.clear();

    auto sprites = buildScene("Prepared", {"tiles/twotone", "mixed/wide"});
    EXPECT_TRUE(started.empty());
    ASSERT_TRUE(sprites[0] && sprites[1]);
    EXPECT_THAT(colourAt(sprites[0], 0.5f, 0.75f), Near(red, 2));
    EXPECT_THAT(colourAt(sprites[1], 0.5f, 0.5f), Near(red, 2));

    // Asked for at once after being prepared, a texture does not wait for the steps.
    res().keepUnusedAtlases(0);
    sprites.clear();
    buildScene("Empty", {});
    res().setScenePictures("Marks", {"marks/blue"});
    world.prepareScene("Marks");
    auto marks = res().sprite("marks/blue");
    ASSERT_TRUE(marks);
    EXPECT_THAT(colourAt(marks, 0.5f, 0.5f), Near(blue, 2));
    res().onTextureStarted = nullptr;
}
