/*
 * Checks a number drawn as a row of glyph nodes taken from a pool. The fixture connects the pool,
 * the digit sprites and the comma before the number's first step, since nothing is drawn until it
 * has started. The tests then change the number, alignment, scale or count-up and read the row
 * back from the child nodes.
 */
#include "toolkit/numbers/image_nmber.h"

#include "engine/render/sprite.h"
#include "toolkit/pools/object_pool_simple.h"

#include "toolkit/timers/services_fixture.h"

#include <memory>
#include <string>

using namespace engine;
using toolkit::ImageNmber;

namespace {

SpritePtr glyph(std::string name, float width) {
    auto s = std::make_shared<render::Sprite>();
    s->name = std::move(name);
    // Equal heights and known widths let the row's total size be worked out by hand.
    s->size = {width, 40};
    return s;
}

class ImageNmberTest : public toolkittest::ServicesTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");
    Ref<ImageNmber> number;
    Ref<toolkit::ObjectPoolSimple> pool;

    void SetUp() override {
        ServicesTest::SetUp();
        World::BuildScope scope(world);
        pool = canvas->addChild("DigitPool")->add<toolkit::ObjectPoolSimple>();
        // The pool builds a glyph through this template, which must carry an Image because the row
        // is drawn and read through it.
        pool->templateNode = toolkit::NodeTemplate("Glyph", [](Ref<Node> parent) {
            auto node = parent->addChild("Glyph");
            node->add<Image>();
            return node;
        });
        number = canvas->addChild("Number")->add<ImageNmber>();
        number->poolSimple = pool;
        for (int d = 0; d < 10; ++d)
            number->numberSprites[std::size_t(d)] = glyph(std::to_string(d), 20);
        number->point = glyph(",", 8);
    }

    std::string shown() const {
        std::string out;
        // Children are in reading order, so joining their sprite names gives the displayed text.
        for (auto& child : number->node()->children())
            out += child->get<Image>()->sprite->name;
        return out;
    }
};

} // namespace

TEST_F(ImageNmberTest, DrawsOnePooledGlyphPerCharacterOnceStarted) {
    number->number = 1'234'567;
    number->UpdateUI();
    EXPECT_EQ(number->node()->childCount(), 0u) << "nothing before it starts";
    steps(1);
    EXPECT_EQ(shown(), "1,234,567");
    EXPECT_EQ(number->node()->child(1)->get<Image>()->sprite, number->point);
    EXPECT_EQ(number->node()->child(5)->get<Image>()->sprite, number->point);
    // Seven digits of 20 and two commas of 8 make 156 wide. Heights are added as well, giving 9 *
    // 40 = 360.
    EXPECT_EQ(number->cache_totalSize, (Vec2{7 * 20 + 2 * 8, 9 * 40}));
    // Centred: the first glyph's middle sits half the row left of the node, plus its own half width.
    EXPECT_FLOAT_EQ(number->node()->child(0)->localPosition().x, 10 - 156 / 2.f);

    number->SetNumber(42);
    EXPECT_EQ(shown(), "42");
    // The row shrank from nine glyphs to two.
    EXPECT_EQ(pool->avaiable.size(), 7u) << "spare glyphs went back to the pool";
    number->alignment = 5;
    number->UpdateUI();
    // The row is 40 wide and ends at the node, so the second glyph's middle lies at 30 - 40 = -10.
    EXPECT_FLOAT_EQ(number->node()->child(1)->localPosition().x, 30 - 40);
    number->imgSize = {0.5f, 2};
    number->UpdateUI();
    // Two glyphs: 2 * 20 * 0.5 = 20 wide and 2 * 40 * 2 = 160 high.
    EXPECT_EQ(number->cache_totalSize, (Vec2{20, 160}));
}

TEST_F(ImageNmberTest, TimedCountUpEndsOnTheNumberAndReports) {
    steps(1);
    int done = 0;
    std::string lastText;
    number->onAnimationComplete = [&] { ++done; };
    number->onNumberUpdate = [&](std::int64_t, const std::string& text) { lastText = text; };
    number->duration = 1;
    number->SetNumber(10'000, true);
    seconds(0.5);
    // While counting, the field holds the value reached so far, about half the target here; the
    // wide range allows for frame timing.
    EXPECT_GT(number->number, 2'000);
    EXPECT_LT(number->number, 8'000);
    seconds(0.6);
    EXPECT_EQ(shown(), "10,000");
    EXPECT_EQ(lastText, "10,000");
    EXPECT_EQ(done, 1);
    number->SetNumber(5, true);
    number->SetNumber(7); // ends the count-up
    seconds(2);
    EXPECT_EQ(shown(), "7");
    // Replacing a running count ends it without reporting completion, so the total stays at one.
    EXPECT_EQ(done, 1);
}
