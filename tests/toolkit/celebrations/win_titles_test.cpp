/*
 * Checks the timing of the three win titles by stepping the world to moments just before and just
 * after each change. Each title is built under a popup node and starts its entrance by itself. The
 * Big Win and Mega Win tests then look for a named repeating call, and the Epic Win test waits for
 * the next run. Some tests change the durations and trigger the entrance again, so their sums use
 * those values and not the builder's. Flashes are counted by sampling a material property once a
 * frame.
 */
#include "toolkit/animation/material_property_animation.h"
#include "toolkit/celebrations/big_win_animation.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/celebrations/epic_win_animation.h"
#include "toolkit/celebrations/mega_win_animation.h"

#include "toolkit/timers/services_fixture.h"

#include <vector>

using namespace engine;

namespace {

class WinTitleTest : public toolkittest::ServicesTest {
protected:
    // The title hangs under this node and not straight under the canvas, so a test can hide and
    // show it as a popup would.
    Ref<Node> popup = world.createRoot("Canvas")->addChild("Popup");

    // Steps `n` frames and counts how often the property rises through `level`.
    int flashes(const MaterialPtr& material, const char* property, float level, int n) {
        int count = 0;
        float last = material->getFloat(property);
        for (int i = 0; i < n; ++i) {
            steps(1);
            float now = material->getFloat(property);
            // Counts a rise only when one sample is below the level and the next is at or above
            // it. For level 1.3 the samples 1.2, 1.35, 1.4, 1.1, 1.3 make two. A value that stays
            // high counts once, and a flash that fits between two frames is not seen.
            if (last < level && now >= level) ++count;
            last = now;
        }
        return count;
    }
    void TearDown() override {
        // Runs after every title test and before the base class tears down, while the world's
        // resources can still be asked.
        EXPECT_TRUE(engine::resources(world).misses().empty());
        ServicesTest::TearDown();
    }
};

} // namespace

TEST_F(WinTitleTest, BigWinSlidesInThenBouncesWithTwoFlashesPerLetter) {
    auto title = toolkit::buildBigWinTitle(popup);
    ASSERT_EQ(title->rects.size(), 6u);
    const Vec2 authored = title->originPosition.at(0);
    seconds(1.0); // slide: 0.4 s after up to 0.25 s of stagger
    EXPECT_NEAR(title->rects[0]->anchoredPosition().x, authored.x - 550, 1e-3f);
    EXPECT_EQ(title->rects[5]->localEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(title->isInvoking("bigwinBounce"));
    // Each wave flashes every letter twice: the second flash is started by the first one's end.
    seconds(0.9); // just before the second wave
    EXPECT_EQ(flashes(title->titleImageMaterials[0], "_Brightness", 1.3f, 60), 2);
    EXPECT_NEAR(title->titleImageMaterials[0]->getFloat("_Brightness"), 1, 1e-5f);
}

TEST_F(WinTitleTest, BigWinShownAgainStartsFromWhereItWasFirstFound) {
    auto title = toolkit::buildBigWinTitle(popup);
    const auto origin = title->originPosition;
    seconds(2);
    // Hiding the popup cancels the repeating bounce, and showing it again replays the entrance
    // from the start.
    popup->setActive(false);
    seconds(3);
    EXPECT_FALSE(title->isInvoking("bigwinBounce"));
    popup->setActive(true);
    for (std::size_t i = 0; i < title->rects.size(); ++i) {
        EXPECT_EQ(title->rects[i]->anchoredPosition(), origin[i]) << i;
        EXPECT_EQ(title->rects[i]->localEulerAngles(), (Vec3{30, 45, 0})) << i;
    }
    seconds(1);
    EXPECT_NEAR(title->rects[3]->anchoredPosition().x, origin[3].x - 550, 1e-3f);
    // The start positions are taken only once. If they were read again at the second showing, each
    // slide would begin where the last one ended and the letters would drift 550 further left
    // every time.
    EXPECT_EQ(title->originPosition, origin);
}

TEST_F(WinTitleTest, MegaWinDropsInThenPopsEveryThreeSecondsAndTwinkles) {
    auto title = toolkit::buildMegaWinTitle(popup);
    // The builder's title already has a run under way, so the new duration is set first and the
    // entrance is then triggered again to use it.
    title->tranformDuration = 0.5f;
    title->triggerMegaWinAnimation();
    auto& last = title->titleRects.back();
    const float rest = 0;
    EXPECT_NEAR(last->anchoredPosition().y, rest + 350, 1e-3f) << "waits above its place";
    seconds(1.1); // last letter: 0.6 s of delay and 0.5 s of drop
    EXPECT_NEAR(last->anchoredPosition().y, rest, 1e-3f);
    EXPECT_TRUE(title->isInvoking("ZoomOutInAnimation"));
    // The time is now 1.35 s, with the zoom wave begun but the first letter's shadow still hidden.
    // By 1.65 s that letter has visibly grown.
    seconds(0.25);
    EXPECT_FALSE(title->titleShadowImages[0]->owner().activeSelf()) << "shadows wait for their letter";
    seconds(0.3);
    EXPECT_GT(title->titleRects[0]->localScale().x, 1.01f);
    // The twinkle washes the last letter white and leaves it clean.
    EXPECT_EQ(flashes(title->titleImageMaterials.back(), "_maskTint", 0.3f, 120), 1);
    EXPECT_EQ(title->titleImageMaterials.back()->getFloat("_maskTint"), 0);
    EXPECT_NEAR(title->titleRects[6]->localScale().x, 1, 1e-5f);
}

TEST_F(WinTitleTest, MegaWinRestartCancelsTheRepeatUntilTheNewDropLands) {
    auto title = toolkit::buildMegaWinTitle(popup);
    seconds(2);
    ASSERT_TRUE(title->isInvoking("ZoomOutInAnimation"));
    // Restarting must drop the old repeat at once. If it stayed, a zoom could start while the
    // letters are still falling.
    title->triggerMegaWinAnimation();
    EXPECT_FALSE(title->isInvoking("ZoomOutInAnimation"));
    EXPECT_NEAR(title->titleRects[0]->anchoredPosition().y, 350, 1e-3f);
    // The last of the seven letters waits 0.6 s and then drops for tranformDuration. The extra
    // 0.05 s makes sure the landing has been handled, but stays short of the first zoom.
    seconds(0.6 + title->tranformDuration + 0.05);
    EXPECT_TRUE(title->isInvoking("ZoomOutInAnimation"));
    EXPECT_NEAR(title->titleRects[6]->localScale().x, 1, 1e-6f);
    seconds(0.3);
    EXPECT_GT(title->titleRects[0]->localScale().x, 1.01f) << "the zoom came 0.2 s after the landing";
}

TEST_F(WinTitleTest, EpicWinStaggersItsLettersAndSwellsAfterTheLast) {
    auto title = toolkit::buildEpicWinTitle(popup);
    title->delayTime = 0.1f;
    title->animateTime = 0.2f;
    title->TriggerAnimation();
    steps(1);
    auto& last = title->titleImages.back();
    // Letter i starts at delayTime * (i + 1), so the seventh starts at 0.7 s. With an animateTime
    // of 0.2 it is done at 0.9 s, and the swell begins at 1.2 s.
    const double lastStart = 0.1 * 6 + 0.1;
    seconds(lastStart - 0.05);
    EXPECT_EQ(last->alpha(), 0);
    EXPECT_EQ(title->titleRects.back()->localScale().x, 0);
    seconds(0.1);
    EXPECT_GT(last->alpha(), 0);
    seconds(0.2);
    EXPECT_EQ(last->alpha(), 1);
    EXPECT_NEAR(title->node()->localScale().x, 1, 1e-6f);
    seconds(0.3); // the swell starts 0.3 s after the last fade
    EXPECT_GT(title->node()->localScale().x, 1.01f);
    seconds(1);
    EXPECT_NEAR(title->node()->localScale().x, 1.3f, 1e-3f);
    // The waits add up to 3.05 s, just past the start of the next run. The title has dropped from
    // its swollen 1.3 and its first letter is back at zero.
    seconds(0.8); // the next run, 3 s after the first, starts from scale 1
    EXPECT_LT(title->node()->localScale().x, 1.3f);
    EXPECT_EQ(title->titleRects[0]->localScale().x, 0);
}
