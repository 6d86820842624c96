/*
 * Tests resource lookup, templates, zip packages and shared materials against a small folder of
 * files that set-up writes and mounts. Paths are matched without regard to case, and listings come
 * back in lower case and numeric order. A lookup that finds nothing gives an empty result and is
 * recorded as a miss unless the path was allowed to be missing, so several tests check or clear
 * that list. Packages add their contents and templates only between opening and closing.
 */
#include "engine/assets/package.h"
#include "engine/assets/resources.h"
#include "support/engine_fixture.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using testsupport::EngineTest;

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public EngineTest {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()));

    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(dir / "data");
        write("data/sceneInfo.xml", "<scenes/>");
        write("data/glow.json", R"({"blend": "additive", "floats": {"_Brightness": 1.5}})");
        // icon10 stands before icon2 and Icon1 has a capital, so that sorting and case folding
        // show in the results. The image and sound files are never written: sizes and the clip
        // length come from the manifest alone.
        write("manifest.json", R"({"version":1,"fallbackFonts":[],"resources":{
            "json/sceneInfo": {"type":"data","file":"data/sceneInfo.xml"},
            "materials/glow": {"type":"data","file":"data/glow.json"},
            "icons/icon10": {"type":"image","file":"none.png","width":20,"height":10,"scale":2},
            "icons/icon2": {"type":"image","file":"none.png","width":20,"height":10,"scale":2,"slice":[4,4,4,4],"pad":[2,4,2,0]},
            "icons/Icon1": {"type":"image","file":"none.png","width":20,"height":10,"scale":2},
            "sounds/click": {"type":"sound","file":"click.ogg","length":0.25}}})");
        ASSERT_TRUE(res().mount(dir));
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // Creates the file but not its folder, which must exist already. The stream closes at the end
    // of the statement, so the text is on disk when this returns.
    void write(const fs::path& name, const std::string& text) { std::ofstream(dir / name) << text; }
    Resources& res() { return resources(world); }
};

// Writes a zip of the given entries with libzip.
void writeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(z, nullptr);
    for (auto& [name, data] : entries) {
        // libzip doesn't copy the bytes, so the entries have to live until zip_close has written
        // them.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    // The file is written here; until then the entries are only queued.
    zip_close(z);
}

} // namespace

TEST_F(ResourcesTest, PathsIgnoreCaseAndFoldersListInNumericOrder) {
    EXPECT_EQ(res().text("JSON/SCENEINFO"), "<scenes/>");
    // Plain text order would put icon10 ahead of icon2.
    EXPECT_EQ(res().list("icons"), (std::vector<std::string>{"icons/icon1", "icons/icon2", "icons/icon10"}));
    auto sprites = res().sprites("Icons");
    ASSERT_EQ(sprites.size(), 3u);
    // Index 1 is icon2. Its scale of 2 halves 20 by 10 pixels to 10 by 5, the slice of 4 to 2, and
    // the pad of 2, 4, 2, 0 to 1, 2, 1, 0. The body is what the pad leaves: 10 - 1 - 1 = 8 by 5 -
    // 2 - 0 = 3.
    EXPECT_EQ(sprites[1]->size, (Vec2{10, 5})) << "sizes are in logical units, not baked pixels";
    EXPECT_EQ(sprites[1]->border, (Vec4{2, 2, 2, 2}));
    EXPECT_EQ(sprites[1]->pad, (Vec4{1, 2, 1, 0})) << "the shadow pad too";
    EXPECT_EQ(sprites[1]->bodySize(), (Vec2{8, 3}));
    EXPECT_FLOAT_EQ(res().clipLength("sounds/click"), 0.25f);
    EXPECT_TRUE(Resources::numericLess("a9", "a10"));
    EXPECT_FALSE(Resources::numericLess("a10", "a9"));
}

TEST_F(ResourcesTest, UnknownPathsLoadAsNoneAndAreRecordedUnlessProbed) {
    EXPECT_EQ(res().sprite("icons/none"), nullptr);
    EXPECT_FALSE(res().text("json/missing"));
    // Must come before the lookup, which then still returns nothing but isn't recorded.
    res().allowMiss("json/optional");
    EXPECT_FALSE(res().text("json/optional"));
    EXPECT_EQ(res().misses(), (std::vector<std::string>{"icons/none", "json/missing"}));
}

TEST_F(ResourcesTest, TemplatesBuildInsideAScopeAndNameTheirRoot) {
    // Notes whether its reference was already set by the time onAwake ran.
    struct Probe : Component {
        Ref<Node> wired;
        bool wiredAtAwake = false;
        void onAwake() override { wiredAtAwake = bool(wired); }
    };
    res().registerTemplate("Prefabs/Coin", [](Ref<Node> parent) {
        auto root = parent->addChild("Coin");
        // The component is added before its reference is set. onAwake has to wait until the whole
        // template is built, or it would find the reference empty.
        auto probe = root->add<Probe>();
        probe->wired = root->addChild("Shine");
        return root;
    });
    auto canvas = world.createRoot("Canvas");
    auto coin = res().instantiate("prefabs/coin", canvas);
    ASSERT_TRUE(coin);
    // The clone keeps the capital letter although it was requested as prefabs/coin.
    EXPECT_EQ(coin->name(), "Coin(Clone)");
    EXPECT_TRUE(coin->get<Probe>()->wiredAtAwake);
    EXPECT_FALSE(res().instantiate("prefabs/none", canvas));
    EXPECT_EQ(res().misses().size(), 1u);
    res().clearMisses();
}

TEST_F(ResourcesTest, PackageTemplatesExistOnlyWhileThePackageIsOpen) {
    writeZip(dir / "theme.zip",
             {{"symbols/wild.txt", "wild"}, {"paytable/page2.txt", "2"}, {"paytable/page10.txt", "10"}});
    // Registering ahead of the package is allowed, but the template stays hidden until a package
    // of that name is open.
    res().registerPackageTemplate("Theme", "Theme/Frame", [](Ref<Node> p) { return p->addChild("Frame"); });
    auto canvas = world.createRoot("Canvas");
    res().allowMiss("theme/frame");
    EXPECT_FALSE(res().hasTemplate("theme/frame"));
    auto package = res().openPackage("Theme", dir / "theme.zip");
    ASSERT_TRUE(package);
    EXPECT_TRUE(res().instantiate("Theme/Frame", canvas));
    // Entries are addressed without their file extension and in either case.
    EXPECT_EQ(package->text("SYMBOLS/WILD"), "wild");
    auto names = package->names();
    // The symbol entry was written first, so page2 in front shows that the names are sorted.
    EXPECT_EQ(names[0], "paytable/page2");
    EXPECT_EQ(names[1], "paytable/page10");
    // A folder of the open package lists under the package's name, in numeric order.
    EXPECT_EQ(res().list("Theme/Paytable"),
              (std::vector<std::string>{"theme/paytable/page2", "theme/paytable/page10"}));
    // Closing takes the name in either case, and both the listing and the template disappear with
    // the package.
    res().closePackage("theme");
    EXPECT_TRUE(res().list("theme/paytable").empty());
    EXPECT_FALSE(res().hasTemplate("theme/frame"));
}

TEST_F(ResourcesTest, HostilePackagesAreRefused) {
    // The entry's name climbs out of the package's folder, and that alone must keep the archive
    // from opening.
    writeZip(dir / "evil.zip", {{"../escape.txt", "x"}});
    EXPECT_EQ(res().openPackage("evil", dir / "evil.zip"), nullptr);
    // Begins with a zip signature but has no directory, so the first bytes alone mustn't be
    // enough.
    write("broken.zip", "PK\x03\x04 this is not a zip");
    EXPECT_EQ(res().openPackage("broken", dir / "broken.zip"), nullptr);
    EXPECT_EQ(res().openPackage("absent", dir / "absent.zip"), nullptr);
}

TEST_F(ResourcesTest, MaterialsAreSharedPerPath) {
    auto a = res().material("Materials/Glow");
    auto b = res().material("materials/glow");
    ASSERT_TRUE(a);
    // Both spellings give the same object, not two equal ones, so the brightness set through one
    // is seen through the other.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->blend(), render::BlendMode::Additive);
    EXPECT_FLOAT_EQ(a->params().brightness, 1.5f);
    EXPECT_EQ(res().material("materials/none"), nullptr) << "no placeholder for an unknown material";
    res().clearMisses();
    a->setFloat("_Brightness", 2.5f);
    EXPECT_FLOAT_EQ(b->params().brightness, 2.5f);
    // An instance has parameters of its own: setting 1 here must leave the shared material at 2.5.
    auto own = a->instance();
    own->setFloat("_brightness", 1);
    EXPECT_FLOAT_EQ(a->params().brightness, 2.5f);
}

TEST_F(ResourcesTest, APackagesOwnTemplateWinsOverTemplatesOfTheSameName) {
    // The content doesn't matter; the archive only has to open.
    writeZip(dir / "b.zip", {{"readme.txt", "b"}});
    res().registerTemplate("tips", [](Ref<Node> p) { return p->addChild("BuiltIn"); });
    res().registerPackageTemplate("B", "tips", [](Ref<Node> p) { return p->addChild("FromB"); });
    auto canvas = world.createRoot("Canvas");
    ASSERT_TRUE(res().openPackage("B", dir / "b.zip"));
    auto made = res().instantiateFromPackage("B", "tips", canvas);
    ASSERT_TRUE(made);
    // The name comes from the template's path, not from the node its builder made, which was
    // called FromB. That is why the absence of BuiltIn has to show which builder ran.
    EXPECT_EQ(canvas->child(0)->name(), "tips(Clone)");
    EXPECT_FALSE(canvas->findDeep("BuiltIn"));
    res().closePackage("B");
    // The built-in template of the same name is still registered, but it doesn't stand in for a
    // closed package; the request counts as a miss.
    EXPECT_FALSE(res().instantiateFromPackage("B", "tips", canvas));
    EXPECT_EQ(res().misses().size(), 1u);
    res().clearMisses();
}
