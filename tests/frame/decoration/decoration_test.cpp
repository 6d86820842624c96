/*
 * Builds the lobby's decorations in a world that is stepped by hand and compares their state at
 * chosen moments with the expected patterns. Light chains, bulb rings, borders, the background
 * glow and the tile flash run on game time, so most tests wait a set number of seconds and then
 * read sprites, positions or brightness. The fixture turns a chain's lamps into a string, which
 * makes a whole pattern comparable in one line. The last test follows a font notice to its
 * listener.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frame/decoration/font_updater.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/game_test.h"

#include "toolkit/widgets/widget.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace frame {
namespace {

class DecorationTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        GameTest::SetUp();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        registerDecorationTemplates(world);
    }

    // A chain whose lamps start no pattern of their own: the tests run one at a time.
    engine::Ref<PaoMaDengController> chain(int lamps) {
        auto controller = buildMarqueeLights(canvas, "Chain", {400, 200}, lamps);
        // Disabling keeps the chain from starting patterns and stopAllRoutines ends one already
        // begun, so a test's own routine is the only one touching the lamps.
        controller->setEnabled(false);
        controller->stopAllRoutines();
        steps(1);
        // The builder makes at least 14 lamps, so a chain of 10 is cut down here. The patterns go
        // by the length of this array.
        controller->lightArray.resize(std::size_t(lamps));
        return controller;
    }
    // Each lamp as '-' hidden, 'o' off, '*' on.
    static std::string lamps(const PaoMaDengController& controller) {
        std::string shown;
        for (auto& lamp : controller.lightArray) {
            // Hidden is tested first: a hidden lamp may carry either sprite, and the sprite counts
            // only when it can be seen.
            if (!lamp->owner().activeSelf())
                shown += '-';
            else
                shown += lamp->image->sprite == lamp->LightOnSprite ? '*' : 'o';
        }
        return shown;
    }
    // Gives a pattern a known start, in which lamps it hasn't reached yet show as '-'.
    static void hide(PaoMaDengController& controller) {
        for (auto& lamp : controller.lightArray)
            lamp->owner().setActive(false);
    }
};

TEST_F(DecorationTest, AChainHasAtLeastFourteenLamps) {
    EXPECT_EQ(buildMarqueeLights(canvas, "Short", {300, 100}, 6)->lightArray.size(), 14u);
    EXPECT_EQ(buildMarqueeLights(canvas, "Long", {300, 100}, 40)->lightArray.size(), 40u);
}

TEST_F(DecorationTest, OddAndEvenLampsTakeTurns) {
    auto controller = chain(14);
    hide(*controller);
    // lightOdd(n) lights the lamps whose index n doesn't divide, and lightEven(n) those it does.
    // With 3, lamps 0, 3, 6, 9 and 12 go off and the others light, as the last check shows.
    controller->lightOdd(2);
    EXPECT_EQ(lamps(*controller), "-*-*-*-*-*-*-*") << "the off sprite leaves hidden lamps hidden";
    controller->lightEven(2);
    EXPECT_EQ(lamps(*controller), "*o*o*o*o*o*o*o");
    controller->lightOdd(3);
    EXPECT_EQ(lamps(*controller), "o**o**o**o**o*");
}

TEST_F(DecorationTest, TheTravellingStretchFitsAShortChain) {
    // Stretches of 8 to 14 lamps on a chain of 10 light at most the whole chain, then put it out,
    // one lamp a step, before the next pattern.
    for (int k : {8, 14}) {
        auto controller = chain(10);
        hide(*controller);
        controller->intervalTime = 0.1f;
        controller->run(controller->lightOnInNumber(k));
        EXPECT_EQ(lamps(*controller), "*---------");
        // The first lamp lights at once and one more every 0.1 seconds: after 0.55 seconds that is
        // 1 + 5 = 6. The odd 0.05 keeps the check between two ticks.
        seconds(0.55);
        EXPECT_EQ(lamps(*controller), "******----") << k;
        // A stretch of 14 can't be longer than the chain and counts as 10.
        const int stretch = std::min(k, 10);
        // Together with the 0.55 seconds already gone this makes 0.1 * (10 + stretch) + 0.05,
        // enough for the stretch to enter and leave the chain: 1.85 seconds for 8 lamps, 2.05 for
        // 14.
        seconds(0.1 * (10 + stretch) - 0.5);
        EXPECT_EQ(lamps(*controller), "oooooooooo") << k;
        engine::destroy(controller->node());
        steps(1);
    }
}

TEST_F(DecorationTest, TheStretchTravelsAlongALongChain) {
    auto controller = chain(20);
    hide(*controller);
    controller->intervalTime = 0.1f;
    controller->run(controller->lightOnInNumber(8));
    seconds(1.25);
    // After 12 ticks 13 lamps have been reached. The last 8 of them are lit, the 5 before are out
    // again and 7 are still hidden.
    EXPECT_EQ(lamps(*controller), "ooooo********-------");
}

TEST_F(DecorationTest, PairsCloseInAndAnOddChainLeavesItsMiddleHidden) {
    auto controller = chain(15);
    controller->intervalTime = 0.1f;
    controller->run(controller->lightOnTwoInOrder());
    seconds(0.15);
    // One pair is lit at the start and a second after 0.1 seconds.
    EXPECT_EQ(lamps(*controller), "**-----------**");
    seconds(0.6);
    // Lamps 15 / 2 = 7 pairs can light; lamp 7, in the middle, has no partner and is never shown.
    EXPECT_EQ(lamps(*controller), "*******-*******");
}

TEST_F(DecorationTest, LampsStandStillWhileTheGameIsPaused) {
    auto controller = chain(16);
    // Enabling starts the chain's own patterns, which the helper had held back.
    controller->setEnabled(true);
    steps(3);
    const std::string before = lamps(*controller);
    world.setTimeScale(0);
    steps(120);
    EXPECT_EQ(lamps(*controller), before);
    world.setTimeScale(1);
    seconds(2);
    EXPECT_NE(lamps(*controller), before);
}

TEST_F(DecorationTest, PatternsFollowOneAnotherWithoutEnd) {
    auto controller = chain(16);
    controller->setEnabled(true);
    std::set<std::string> seen;
    // Looks after every single step, so a state that lasts only briefly is caught too. The set
    // keeps each one once, and a chain stuck in one pattern would stay below the limit.
    for (int i = 0; i < 60 * 30; ++i) {
        steps(1);
        seen.insert(lamps(*controller));
    }
    EXPECT_GT(seen.size(), 40u);
    EXPECT_TRUE(seen.count(std::string(16, '*'))) << "all lamps on";
}

TEST_F(DecorationTest, ABulbRingIsLaidOutOnceAroundItsRectangleAndSwapsColours) {
    auto ring = buildMarqueeRect(canvas, "Ring", {310, 170}, 32, 16);
    steps(1);
    // Two rows of 32 and two sides of 16. The equal child count below shows that the bulbs weren't
    // laid out a second time.
    ASSERT_EQ(ring->marqueeItems.size(), 96u);
    EXPECT_EQ(ring->owner().childCount(), 96u);
    auto at = [&](std::size_t i) { return ring->marqueeItems[i].gameobject->localPosition(); };
    // Bulbs run from the bottom left along the bottom, up the right side, back along the top and
    // down the left. A row has 31 gaps of 10 over 310 and holds both corners; a side's 16 bulbs
    // lie between them, 170 / 17 = 10 apart, so bulb 32 starts 10 above the corner.
    EXPECT_FLOAT_EQ(at(0).x, -155);
    EXPECT_FLOAT_EQ(at(0).y, -85);
    EXPECT_FLOAT_EQ(at(31).x, 155);
    EXPECT_FLOAT_EQ(at(32).x, 155);
    EXPECT_FLOAT_EQ(at(32).y, -85 + 10);
    EXPECT_FLOAT_EQ(at(48).y, 85) << "the top row runs back from the right";
    EXPECT_FLOAT_EQ(at(48).x, 155);
    EXPECT_FLOAT_EQ(at(95).x, -155);
    EXPECT_FLOAT_EQ(at(95).y, -85 + 10);

    auto sprite = [&](std::size_t i) { return ring->marqueeItems[i].image->sprite; };
    seconds(0.25);
    EXPECT_EQ(sprite(0), ring->yellow);
    EXPECT_EQ(sprite(1), ring->pink);
    seconds(0.6);
    // The two colours have changed places, so neighbours still differ.
    EXPECT_EQ(sprite(0), ring->pink);
    EXPECT_EQ(sprite(1), ring->yellow);
}

TEST_F(DecorationTest, AChasingBorderSpreadsItsBulbsOverTheSidesAndMovesThePattern) {
    auto border = buildAnimationMarquee(canvas, "Border", {300, 100}, 66);
    steps(1);
    // Half of 66 shared by the sides' lengths: 24 along, 8 up; 64 in all.
    EXPECT_EQ(border->count, 64);
    ASSERT_EQ(border->marqueeItems.size(), 64u);
    // A bulb's node is named after its side, which shows where one side ends and the next begins.
    auto name = [&](std::size_t i) { return border->marqueeItems[i].gameobject->name(); };
    EXPECT_EQ(name(8), "0");
    EXPECT_EQ(name(9), "1");
    EXPECT_EQ(name(32), "2");
    EXPECT_EQ(name(40), "2");
    EXPECT_EQ(name(41), "3");
    EXPECT_FLOAT_EQ(border->marqueeItems[8].gameobject->localPosition().y, 50)
        << "the left side reaches the top";
    EXPECT_FLOAT_EQ(border->marqueeItems[40].gameobject->localPosition().y, -50)
        << "the right side comes down";

    auto pattern = [&] {
        std::string lit;
        for (int i = 0; i < 10; ++i)
            lit += border->statusData[std::size_t(i)] == 1 ? '*' : '.';
        return lit;
    };
    // Disabled, the border doesn't move by itself and the pattern can be shifted by hand.
    border->setEnabled(false);
    border->FillMarqueeData();
    // Four lit and four dark, repeated. 64 is a multiple of 8, so the pattern joins up where the
    // border closes, and a shift brings the last bulb's dark state to the front.
    EXPECT_EQ(pattern(), "****....**");
    border->MoveMarquee();
    EXPECT_EQ(pattern(), ".****....*");
    EXPECT_EQ(border->statusData.size(), 64u);

    border->FillMarqueeData();
    border->setEnabled(true);
    // The first step after enabling already moves the pattern by one.
    steps(1);
    EXPECT_EQ(pattern(), ".****....*");
    seconds(0.25);
    // The shift is now 3; the double step takes it to 5 and the next single one to 6.
    EXPECT_EQ(pattern(), "...****...") << "one bulb a tick for three ticks";
    seconds(0.1);
    EXPECT_EQ(pattern(), "*....****.") << "then a double step";
    seconds(0.1);
    EXPECT_EQ(pattern(), "**....****") << "then single ones again";
    // After a shift of 6, bulb 6 is the first of a lit group and bulb 2 the first of a dark one,
    // so the images are seen to follow statusData.
    EXPECT_EQ(border->marqueeItems[6].image->sprite, border->status1);
    EXPECT_EQ(border->marqueeItems[2].image->sprite, border->status2);
}

TEST_F(DecorationTest, TheBackgroundGlowPulsesWithTheTimeScale) {
    auto canvasComponent = canvas->get<engine::Canvas>();
    auto pulse = buildHomeBackground(canvas);
    steps(2);
    EXPECT_TRUE(canvasComponent->bloom.enabled);
    auto expected = [&](int calls) {
        // The glow follows a sine with its negative half cut to 0. At 16 calls the angle is about
        // 1.31 and the sine about 0.97, near the peak.
        return std::max(std::sin(0.06283186f * float(calls) * 1.3f), 0.f) * pulse->max;
    };
    seconds(0.5);
    const float angle = pulse->angle;
    // The calls are counted back from the angle reached, so the brightness can be checked exactly
    // even if the timing gives a call more or less.
    const int calls = int(std::lround(angle / pulse->add));
    EXPECT_NEAR(calls, 16, 1) << "30 calls a second";
    EXPECT_NEAR(canvasComponent->bloom.intensity, expected(calls), 1e-4);
    world.setTimeScale(0);
    steps(30);
    EXPECT_FLOAT_EQ(pulse->angle, angle);
    world.setTimeScale(1);
    // Some 42 more calls make about 58, an angle near 4.7. That lies between pi and 2 pi, where
    // the sine is negative.
    seconds(1.4);
    EXPECT_FLOAT_EQ(canvasComponent->bloom.intensity, 0) << "dark for the second half of the turn";
}

TEST_F(DecorationTest, APressedTileFlashes) {
    auto tile = widgets::image(canvas, "Tile", "ui/white", {200, 200});
    auto flash = addTileFlash(tile->node(), {1, 0.9f, 0.5f, 1});
    steps(1);
    // The middle of a 1280 by 720 screen, where the tile sits.
    engine::ui(world).pointerDown(0, {640, 360});
    steps(1);
    EXPECT_GT(flash->ps->particleCount(), 0);
    seconds(0.15);
    EXPECT_NEAR(flash->fadeImage->alpha(), 0.618f, 0.01f);
    EXPECT_FLOAT_EQ(flash->fadeImage->color().g, 0.9f);
    // The pointer is still down here, so the flash fades out without waiting for the release.
    seconds(0.4);
    EXPECT_NEAR(flash->fadeImage->alpha(), 0, 0.001f);
    engine::ui(world).pointerUp(0, {640, 360});
    steps(1);
}

TEST_F(DecorationTest, LabelsAreToldOnceAfterTheirFontsPagesAreRebuiltAndAGoneUpdaterHearsNothing) {
    auto updater = canvas->addChild("Fonts")->add<FontUpdater>();
    steps(1);
    // Raising the notice marks the updater at once, while the mark and the font's name are cleared
    // in the next step. Both can therefore be read between the two.
    engine::fontTextureRebuilt(world).raise("fonts/LilitaOne");
    EXPECT_TRUE(updater->isDirty);
    EXPECT_EQ(updater->dirtyFont, "fonts/LilitaOne");
    steps(1);
    EXPECT_FALSE(updater->isDirty);
    EXPECT_TRUE(updater->dirtyFont.empty());

    // Destroyed, it leaves the notice: raising it afterwards must not reach the freed component.
    updater->owner().destroy();
    steps(1);
    engine::fontTextureRebuilt(world).raise("fonts/LilitaOne");
    steps(1);
}

} // namespace
} // namespace frame
