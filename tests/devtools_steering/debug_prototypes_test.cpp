/*
 * Drives three debug components inside a small test world: a symbol that falls and wraps by
 * physics, a downloader that stores and shows pictures, and a drawer that outlines pointer
 * targets. Each test builds its nodes, lets time pass with steps or seconds, and then reads the
 * components' fields or the files they wrote. The download tests replace services->http, either
 * with an origin that answers from a temporary folder or with a scripted client whose answers the
 * test gives by hand.
 */
#include "devtools/debug/image_download.h"
#include "devtools/debug/outline_drawer.h"
#include "devtools/debug/test_rigid_roll.h"
#include "engine/render/image.h"
#include "engine/scene/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gizmos.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "frame/game_test.h"
#include "platform/builtin_origin.h"
#include "platform/files.h"
#include "support/scripted_http.h"

#include <gtest/gtest.h>

#include <fstream>

namespace devtools {
namespace {

namespace fs = std::filesystem;

// ---- the physics reel prototype ----

class TestRigidRollTest : public testsupport::GameTest {
protected:
    // A symbol under a parent of that name, the trigger "tri" just below it and a collider of
    // another name on its way down from the top.
    engine::Ref<TestRigidRoll> place(const std::string& parentName) {
        // Both boxes are 40 high: the symbol's lower edge starts at -20 and the trigger's upper
        // edge lies at -40, so they begin 20 units apart. The times and heights expected in the
        // test rest on these numbers.
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>();
        auto symbol = canvas->addChild(parentName)->addChild("Symbol");
        symbol->setSizeDelta({40, 40});
        symbol->add<engine::BoxCollider>()->size = {40, 40};
        symbol->add<engine::Rigidbody2D>();
        auto roll = symbol->add<TestRigidRoll>();
        auto trigger = canvas->addChild("tri");
        trigger->setLocalPosition({0, -60, 0});
        trigger->add<engine::BoxCollider>()->size = {200, 40};
        // After a wrap to 700 the symbol passes this collider at 300 on its way down. Only "tri"
        // may raise the count, so a count that comes out too high points here.
        auto other = canvas->addChild("other");
        other->setLocalPosition({0, 300, 0});
        other->add<engine::BoxCollider>()->size = {200, 40};
        return roll;
    }
};

TEST_F(TestRigidRollTest, RisesFallsAfterItsDelayWrapsAtTheTriggerAndBrakesFromTheFourthEntry) {
    auto roll = place("2");
    // One step is enough for the component to take its delay from the parent's name and to start
    // rising at 10 units a second.
    steps(1);
    EXPECT_EQ(roll->delay, 2.f);
    EXPECT_EQ(roll->rb->velocity, engine::Vec2(0, 10));
    seconds(0.3);
    EXPECT_EQ(roll->rb->velocity, engine::Vec2(0, 10));
    // The fall has begun by 0.5 s. The figures below fit a start at 0.4 s: the rise of 4 units
    // adds to the gap of 20, and 24 units at 32 a second take 0.75 s, which puts the contact at
    // 1.15 s.
    seconds(0.2);
    EXPECT_EQ(roll->rb->velocity, engine::Vec2(0, -32));
    // Down 24 units to the trigger at about 1.15 s, back to 700, then 720 units a lap at 32 a second.
    seconds(2);
    EXPECT_EQ(roll->count, 1);
    EXPECT_NEAR(roll->node()->anchoredPosition().y, 700 - 32 * 1.35f, 2.f);
    // A lap of 720 units takes 22.5 s, so the entries come near 1.15, 23.65, 46.15 and 68.65 s. At
    // 47.5 s three have happened and start is still false; at 72.5 s the fourth has set it.
    seconds(45);
    EXPECT_EQ(roll->count, 3);
    EXPECT_FALSE(roll->start);
    seconds(25);
    EXPECT_EQ(roll->count, 4);
    EXPECT_TRUE(roll->start);
    seconds(5);
    // It came to rest about 32 / 3 units below the top, where no trigger reaches it.
    EXPECT_LT(std::abs(roll->rb->velocity.y), 0.01f);
    EXPECT_NEAR(roll->node()->anchoredPosition().y, 700 - 32.f / 3, 1.f);
    // Longer than a lap of 22.5 s, so an unchanged count shows that the symbol stays at rest.
    seconds(30);
    EXPECT_EQ(roll->count, 4);
}

TEST_F(TestRigidRollTest, AParentNameThatIsNoNumberFallsAtOnce) {
    // The whole name has to be a number: "3x" gives 0 and not 3, as do the empty name and a plain
    // word.
    for (auto [name, delay] :
         {std::pair{"2", 2.f}, {"0.5", 0.5f}, {"12", 12.f}, {"Reel", 0.f}, {"", 0.f}, {"3x", 0.f}})
        EXPECT_EQ(TestRigidRoll::delayOf(name), delay) << name;
    auto roll = place("Reel");
    steps(2);
    EXPECT_EQ(roll->rb->velocity, engine::Vec2(0, -32));
}

// ---- the image download test ----

class WebRequsetTestTest : public testsupport::GameTest {
protected:
    // Stands in for the web server: a file put here is answered under its relative path, and a
    // file that is absent makes the download fail.
    platform::testing::TempFolder server;

    void SetUp() override {
        GameTest::SetUp();
        services->http = std::make_unique<platform::BuiltinOrigin>(server.path());
    }

    // The folders come first because an ofstream does not create them. A failed ASSERT_TRUE leaves
    // only this helper, and the calling test carries on.
    void serve(const std::string& path, const std::string& body) {
        ASSERT_TRUE(platform::makeFolders((server / path).parent_path()));
        std::ofstream(server / path, std::ios::binary) << body;
    }
    // Gives PNG bytes whatever name they are served under, so a stored file that begins as JPEG
    // must have been encoded anew.
    static std::string picture(int width, int height) {
        engine::render::Image image(width, height);
        image.fill(30, 120, 210, 255);
        return engine::render::encodeImage(image, engine::render::ImageFormat::Png);
    }
    // A missing or short file leaves NUL bytes in the result, so comparing it with a signature
    // simply fails.
    static std::string head(const fs::path& file, std::size_t bytes) {
        std::ifstream in(file, std::ios::binary);
        std::string text(bytes, '\0');
        in.read(text.data(), std::streamsize(bytes));
        return text;
    }
    // The target image is set before the first step, so it is in place when the start image
    // arrives.
    engine::Ref<WebRequsetTest> place() {
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>();
        auto test = canvas->add<WebRequsetTest>();
        test->img = canvas->addChild("img")->add<engine::Image>();
        return test;
    }
    static fs::path stored(const std::string& name) { return WebRequsetTest::downloadFolder() / name; }
};

TEST_F(WebRequsetTestTest, TheStartImageIsStoredAsJpegAndShownOnlyForAGoodPicture) {
    serve("slot/img/KFT.jpg", picture(12, 8));
    auto test = place();
    steps(3);
    EXPECT_EQ(stored("KFT.jpg"), folder / "Resources/Download/KFT/KFT.jpg");
    EXPECT_EQ(head(stored("KFT.jpg"), 2), "\xff\xd8");
    ASSERT_TRUE(test->img->sprite);
    EXPECT_EQ(test->img->sprite->name, "KFT.jpg");
    EXPECT_EQ(test->img->sprite->size, engine::Vec2(12, 8));
    EXPECT_EQ(test->img->sprite->pivot, engine::Vec2(0, 0));
}

TEST_F(WebRequsetTestTest, AMissingOrBadStartImageWritesNothingAndShowsNothing) {
    for (bool answered : {false, true}) {
        // The first round serves nothing. The second serves HTML under a .jpg name, so the request
        // succeeds and only the decoding can reject it.
        if (answered) serve("slot/img/KFT.jpg", "<html>moved</html>");
        auto test = place();
        steps(3);
        EXPECT_FALSE(fs::exists(stored("KFT.jpg"))) << answered;
        EXPECT_FALSE(test->img->sprite) << answered;
        // The component goes, with a step to carry that out, before the next round places its own.
        test->node()->destroy();
        steps(1);
    }
}

TEST_F(WebRequsetTestTest, LoadImageStoresAGoodPictureAsPngOnceAndShowsItFromThenOn) {
    serve("slot/img/KFT.jpg", picture(4, 4));
    serve("slot/img/Coin.png", picture(6, 5));
    serve("slot/img/Broken.png", "not a picture");
    auto test = place();
    steps(3);
    auto target = world.createRoot("Target")->add<engine::Image>();

    test->loadImage(target, "Coin");
    steps(3);
    // These are the first four bytes of the PNG signature: loadImage stores PNG, where the start
    // image is stored as JPEG.
    EXPECT_EQ(head(stored("Coin.png"), 4), "\x89PNG");
    ASSERT_TRUE(target->sprite);
    EXPECT_EQ(target->sprite->size, engine::Vec2(6, 5));

    // Stored now: shown from the file at once, with the server gone.
    fs::remove(server / "slot/img/Coin.png");
    // Cleared so that the sprite checked next can only come from the second call. No step runs in
    // between, so a value that arrived later would not pass.
    target->sprite = nullptr;
    test->loadImage(target, "Coin");
    ASSERT_TRUE(target->sprite);
    EXPECT_EQ(target->sprite->size, engine::Vec2(6, 5));

    // A 404, a body that is no picture, and names that would leave the folder or the address.
    for (const char* name : {"Missing", "Broken", "../../Coin", "a/b", "x?y", ""}) {
        target->sprite = nullptr;
        test->loadImage(target, name);
        steps(3);
        EXPECT_FALSE(target->sprite) << name;
    }
    EXPECT_FALSE(fs::exists(stored("Missing.png")));
    EXPECT_FALSE(fs::exists(stored("Broken.png")));
}

// Answers that are not a good one write nothing and show nothing, even when their body is a
// picture, and a picture stored before stays as it was. The good answer shows the fixture works.
TEST_F(WebRequsetTestTest, OnlyAGoodAnswerIsStoredAndShownWhateverItsBodyIs) {
    // The services own the client. The raw pointer is kept to script the answers and is valid
    // until http is reset again.
    auto* http = new testsupport::ScriptedHttpClient;
    services->http.reset(http);
    const std::string oldFile = "old";
    ASSERT_TRUE(platform::makeFolders(WebRequsetTest::downloadFolder()));
    // A failed download must leave this file alone. It begins with "ol", so the JPEG check below
    // stays false until the good answer replaces it.
    std::ofstream(stored("KFT.jpg"), std::ios::binary) << oldFile;

    struct Case {
        int status; // 0: the transfer breaks off
        bool kept;
    };
    // The client's list of handles grows over the whole test, so this index is not reset between
    // cases: four cases with two requests each use 0 to 7.
    int asked = 0;
    auto answer = [&](const Case& c) {
        // One step lets the request go out, and exactly one new handle must then exist. The two
        // steps after the answer let the component deal with it.
        steps(1);
        ASSERT_EQ(int(http->handles.size()), asked + 1);
        const auto handle = http->handles[std::size_t(asked++)];
        if (c.status == 0)
            http->breakOff(handle);
        else
            http->answer(handle, c.status, picture(7, 3));
        steps(2);
    };
    // The good answer comes last because it overwrites the old file that the failing cases compare
    // with.
    for (const Case& c : {Case{404, false}, Case{500, false}, Case{0, false}, Case{200, true}}) {
        auto test = place();
        answer(c);
        EXPECT_EQ(head(stored("KFT.jpg"), 2) == "\xff\xd8", c.kept) << c.status;
        EXPECT_EQ(bool(test->img->sprite), c.kept) << c.status;
        if (!c.kept) {
            EXPECT_EQ(platform::readFile(stored("KFT.jpg")).value(), oldFile) << c.status;
        }

        auto target = world.createRoot("Target")->add<engine::Image>();
        // Each status gets its own name. A picture already stored is shown from its file without a
        // request, and answer would then find no new handle.
        const std::string name = "Pic" + std::to_string(c.status);
        test->loadImage(target, name);
        answer(c);
        EXPECT_EQ(fs::exists(stored(name + ".png")), c.kept) << c.status;
        EXPECT_EQ(bool(target->sprite), c.kept) << c.status;
        test->node()->destroy();
        target->node()->destroy();
        steps(1);
    }
}

TEST_F(WebRequsetTestTest, TheImageHostsAreSettingsAndFallBackOnTheGamesOrigin) {
    EXPECT_EQ(WebRequsetTest::testImageUrl(), "/slot/img/KFT.jpg");
    EXPECT_EQ(WebRequsetTest::imageServerUrl("Coin"), "/slot/img/Coin.png");
    services->settings.set("server.host", "https://game.invalid");
    EXPECT_EQ(WebRequsetTest::imageServerUrl("Coin"), "https://game.invalid/slot/img/Coin.png");
    // The two settings differ in kind: the test image setting is a whole address, while the image
    // server setting is a host that takes the place of server.host. Its trailing slash is dropped,
    // so the path does not begin with two.
    services->settings.set(WebRequsetTest::testImageSetting, "https://pictures.invalid/a/kft.jpg");
    services->settings.set(WebRequsetTest::imageServerSetting, "https://images.invalid/");
    EXPECT_EQ(WebRequsetTest::testImageUrl(), "https://pictures.invalid/a/kft.jpg");
    EXPECT_EQ(WebRequsetTest::imageServerUrl("Coin"), "https://images.invalid/slot/img/Coin.png");
}

// ---- the outline drawer ----

class BluelineTest : public testsupport::GameTest {};

TEST_F(BluelineTest, OutlinesThePicturesAndTextsThatTakeThePointerInBlue) {
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>();
    auto box = [&](const char* name, engine::Vec2 at) {
        auto node = canvas->addChild(name);
        node->setAnchoredPosition(at);
        node->setSizeDelta({20, 10});
        return node;
    };
    // Of the five boxes only Button and Label qualify: Caption and Backdrop do not take the
    // pointer, and Hidden is inactive.
    box("Button", {0, 0})->add<engine::Image>();
    // Texts take no taps unless asked to.
    box("Label", {100, 0})->add<engine::Text>()->raycastTarget = true;
    box("Caption", {150, 0})->add<engine::Text>();
    box("Backdrop", {200, 0})->add<engine::Image>()->raycastTarget = false;
    auto hidden = box("Hidden", {300, 0});
    hidden->add<engine::Image>();
    hidden->setActive(false);
    auto drawer = world.createRoot("blueline")->add<blueline>();
    steps(1);

    engine::render::DrawList list;
    engine::paintGizmos(world, list);
    EXPECT_EQ(drawer->outlines, 2);
    // Four quads make one outline, so two outlines give eight.
    ASSERT_EQ(list.quadCount(), 8u);
    for (const auto& vertex : list.vertices())
        EXPECT_EQ(vertex.color, engine::render::packPremultiplied({0, 0, 1, 1}));
}

} // namespace
} // namespace devtools
