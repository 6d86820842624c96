#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/appearance/appearance_layouts.h"
#include "classic_scenes/appearance/slot_view_appearence_3x5.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

// Layout numbers in the tests are written unscaled and multiplied by this factor.
constexpr float s = SlotViewAppearence3x5::layoutScale;

// The parts of the machine scene an appearance dresses: the reel area with its frame and five reels,
// and the payline panel's overlays.
class Appearance : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas, area, frame, reels, views;
    std::vector<engine::Ref<engine::Node>> lines;

    void SetUp() override {
        GameTest::SetUp();
        // Registered before any dressing, since the overlays checked below are clones with names
        // ending in "(Clone)".
        registerAppearanceTemplates(world);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        area = canvas->addChild("SlotArea");
        area->setSizeDelta({932, 462});
        area->setAnchoredPosition({0, 8});
        frame = area->addChild("Frame");
        frame->setSizeDelta({956, 486});
        reels = area->addChild("Reels");
        reels->setSizeDelta({864, 402});
        for (int i = 0; i < 5; ++i)
            lines.push_back(reels->addChild("Line" + std::to_string(i)));
        views = canvas->addChild("SloViewObject");
        for (const char* name : {"paylinePanel", "paylinesSymbolPanel", "addup_front", "addup_background"})
            views->addChild(name)->stretch();
    }

    // The step gives the dressed scene one frame before a test reads it.
    void dress(const char* machine) {
        dressClassicScene(canvas, machine, lines, reels);
        steps(1);
    }
};

TEST_F(Appearance, EachMachinePlacesItsReelsAndTheAreaFollows) {
    dress("dragon legend");
    // Five reels of 288 fill the 1440 of the reel area, so their centres lie at -576, -288, 0, 288
    // and 576 before scaling.
    EXPECT_FLOAT_EQ(lines[0]->anchoredPosition().x, -576 * s);
    EXPECT_FLOAT_EQ(lines[4]->anchoredPosition().x, 576 * s);
    EXPECT_FLOAT_EQ(lines[2]->sizeDelta().x, 288 * s);
    EXPECT_FLOAT_EQ(lines[2]->sizeDelta().y, 748 * s);
    EXPECT_FLOAT_EQ(reels->sizeDelta().x, 1440 * s);
    EXPECT_FLOAT_EQ(reels->anchoredPosition().y, -40 * s);
    EXPECT_NEAR(reels->worldPosition().y, canvas->find("SlotArea")->worldPosition().y - 40 * s, 1e-3f);
    // The reels sit 40 * s below the area's centre, so the area moves up by as much, from 8 to 8 +
    // 40 * s, and the reels stay centred at 8.
    EXPECT_NEAR(area->anchoredPosition().y - 40 * s, 8, 1e-3f) << "the reels keep their centre";
    // The frame started at 956 around reels of 864 and keeps that margin of 92 at the new width.
    EXPECT_FLOAT_EQ(frame->sizeDelta().x, 956 + 1440 * s - 864) << "the frame grows with the reels";
    EXPECT_FLOAT_EQ(views->sizeDelta().x, 1440 * s) << "the payline panel lies over the reels";
    EXPECT_NEAR(views->worldPosition().y, reels->worldPosition().y, 1e-3f);

    auto front = canvas->find("SloViewObject/addup_front");
    ASSERT_EQ(front->childCount(), 2u);
    EXPECT_EQ(front->child(0)->name(), "lineSpace(Clone)");
    EXPECT_EQ(front->child(1)->name(), "indicator(Clone)") << "the indicator is drawn over the line space";
}

TEST_F(Appearance, LeprechaunDrawsItsLineSpaceOverTheIndicatorAndOtherNamesGetNothing) {
    dress("leprechaun");
    auto front = canvas->find("SloViewObject/addup_front");
    ASSERT_EQ(front->childCount(), 2u);
    // Later children are drawn on top, so this order is the reverse of the one dragon legend gets.
    EXPECT_EQ(front->child(1)->name(), "lineSpace(Clone)");
    EXPECT_FALSE(SlotViewAppearence3x5::ViewAppearenceForScene("Leprechaun")) << "names match exactly";
}

TEST_F(Appearance, OceanWorldTurnsBlueForFreeSpins) {
    dress("ocean world");
    auto blue = canvas->find("SloViewObject/addup_background/blue(Clone)");
    ASSERT_TRUE(blue);
    auto image = blue->get<engine::Image>();
    // The overlay panels lie over the reels, so the colour must leave the symbols clear: a rim on
    // the reel area, in the usual colour from the start.
    EXPECT_EQ(image->color(), engine::Color::rgb8(255, 186, 100));
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->type, engine::ImageType::Sliced);
    EXPECT_NEAR(blue->worldPosition().x, reels->worldPosition().x, 0.5f);
    EXPECT_NEAR(blue->worldPosition().y, reels->worldPosition().y, 0.5f);
    auto hub = Slot3x5FGameEventHandler::Instance();
    // The event is raised by hand, without moving the slot state, so the overlay reacts to the
    // name alone.
    hub->onEnterState.raise("Bonus");
    EXPECT_EQ(image->color(), engine::Color::rgb8(13, 64, 142));
    // Leaving another state during the bonus must not bring the usual colour back early.
    hub->onExitState.raise("AutoSpin");
    EXPECT_EQ(image->color(), engine::Color::rgb8(13, 64, 142)) << "other states change nothing";
    hub->onExitState.raise("Bonus");
    EXPECT_EQ(image->color(), engine::Color::rgb8(255, 186, 100));
}

} // namespace
} // namespace classic
