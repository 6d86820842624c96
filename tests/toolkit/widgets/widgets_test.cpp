/*
 * Drives the toolkit's buttons, popups, backdrops, bars and coin wells through a simulated UI and
 * checks what a player would see and trigger. A test builds widgets on the fixture's canvas,
 * advances frames with steps or seconds, sends input such as tap or backKey, then reads sprites,
 * text, sizes and counters. Time moves only when a test asks for it, so state that settles over
 * frames is read after a step. Handlers are lambdas that count into locals, which lets a test
 * prove that something fired exactly once or not at all.
 */
#include "engine/assets/resources.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/gallery.h"
#include "toolkit/widgets/popup.h"
#include "toolkit/widgets/well.h"
#include "widget_fixture.h"

#include <cstdint>

using namespace engine;
using namespace widgets;
using widgettest::WidgetTest;

namespace {

class Buttons : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The handler captures this fixture and is stored outside it, so TearDown has to replace
        // it with an empty one; otherwise a later click could call into a destroyed fixture.
        setClickSound([this] { ++sounds; });
    }
    void TearDown() override {
        setClickSound({});
        WidgetTest::TearDown();
    }
    int sounds = 0;
};

} // namespace

TEST_F(Buttons, ATapRaisesTheHandlerAndTheClickSoundOnceAndAHoldShowsThePressedArt) {
    int clicks = 0;
    auto b = button(canvas, "Buy", Tone::Green, "BUY", [&] { ++clicks; }, {166, 50});
    steps(1);
    auto normal = resources(world).sprite("ui/button/rounded/green");
    ASSERT_TRUE(normal);
    EXPECT_EQ(b.image->sprite, normal);
    EXPECT_EQ(b.node->size(), (Vec2{166, 50})) << "the node is the visible body; the shadow pad lies outside";
    EXPECT_GT(normal->pad.y, 0.f);
    EXPECT_EQ(b.caption->text(), "BUY");

    // Press and release are sent separately here so that the held state can be inspected in
    // between; the click is counted after the release.
    press(b.node);
    EXPECT_EQ(b.image->sprite, resources(world).sprite("ui/button/rounded/green_pressed"));
    EXPECT_LT(b.node->localScale().x, 1.f);
    // For this 50-unit-high button the limit is 2 units, so the held caption must sit below that
    // height.
    EXPECT_LT(b.caption->owner().anchoredPosition().y, b.node->size().y * 0.04f)
        << "the caption sinks with the art";
    release(b.node);
    steps(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(b.image->sprite, normal);
    EXPECT_EQ(b.node->localScale().x, 1.f);

    tap(b.node);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, ADisabledButtonShowsItsGreyArtAndIgnoresTaps) {
    int clicks = 0;
    auto b = button(canvas, "Video", Tone::Purple, "x2 VIDEO", [&] { ++clicks; });
    auto icon = iconButton(canvas, "Settings", Icon::Gear, Tone::Blue, [&] { ++clicks; });
    icon->setAnchoredPosition({300, 0});
    steps(1);
    // Sampled while the button is live, since the same value serves twice: the disabled caption
    // must differ from it, and the re-enabled one must return to it exactly.
    const Color liveTop = b.caption->style.gradient.top;
    b.button->setInteractable(false);
    icon.button->setInteractable(false);
    steps(1);
    EXPECT_EQ(b.image->sprite, resources(world).sprite("ui/button/rounded/purple_disabled"));
    EXPECT_EQ(icon.image->sprite, resources(world).sprite("ui/button/square/blue_disabled"));
    EXPECT_NE(b.caption->style.gradient.top, liveTop) << "the caption turns grey with the art";
    EXPECT_NE(icon.icon->color(), colors::white);

    tap(b.node);
    tap(icon.node);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(b.image->sprite, resources(world).sprite("ui/button/rounded/purple_disabled"))
        << "a press on a disabled button does not swap in the pressed art";

    b.button->setInteractable(true);
    steps(1);
    EXPECT_EQ(b.image->sprite, resources(world).sprite("ui/button/rounded/purple"));
    EXPECT_EQ(b.caption->style.gradient.top, liveTop);
    tap(b.node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PopupBlocksTapsBeneathItAndTheCloseButtonClosesItAfterItsAnimation) {
    int beneath = 0, closed = 0;
    auto under = button(canvas, "Under", Tone::Green, "UNDER", [&] { ++beneath; });
    under->setAnchoredPosition({-520, 0}); // outside the popup's frame, under its backdrop
    auto shown = popup(canvas, "Offer", "DAILY BONUS", {500, 360});
    shown.popup->onClosed.add([&] { ++closed; });
    steps(1);
    EXPECT_LT(shown.frame->localScale().x, 1.f) << "it grows in";
    // The extra 0.1 s carries the clock past the end of the animation, so the scale is compared at
    // rest and not on its last frames.
    seconds(Popup::openSeconds + 0.1);
    EXPECT_FLOAT_EQ(shown.frame->localScale().x, 1.f);
    EXPECT_EQ(shown.title->text(), "DAILY BONUS");

    tap(under.node);
    EXPECT_EQ(beneath, 0) << "the backdrop takes the tap";
    // hitTest takes a screen position, hence the px conversion. Hitting the popup's root node
    // shows that the tap was absorbed there and not merely lost.
    EXPECT_EQ(ui(world).hitTest(px(centreOf(*under.node))), shown.node);

    ASSERT_TRUE(shown.close.node);
    EXPECT_EQ(shown.close->name(), "Close");
    tap(shown.close.node);
    tap(shown.close.node); // a second tap while it closes changes nothing
    EXPECT_TRUE(shown.popup->closing());
    seconds(Popup::closeSeconds + 0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shown.node) << "a closed popup is destroyed";

    // The same tap that was blocked earlier now gets through, so closing leaves nothing behind
    // that still catches input.
    tap(under.node);
    EXPECT_EQ(beneath, 1);
}

TEST_F(WidgetTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    auto lower = popup(canvas, "Lower", "LOWER", {500, 360});
    auto upper = popup(canvas, "Upper", "UPPER", {400, 300});
    seconds(0.5);
    ui(world).backKey();
    steps(1);
    // Both popups share one parent and the upper was created last, which puts it on top. One key
    // press must start closing that one alone.
    EXPECT_TRUE(upper.popup->closing());
    EXPECT_FALSE(lower.popup->closing());
}

TEST_F(WidgetTest, ABackdropCoversItsParentOnEveryScreenShapeAndTakesTapsOnlyWhenAsked) {
    for (bool catches : {true, false}) {
        SCOPED_TRACE(catches ? "catching taps" : "letting taps through");
        int beneath = 0, above = 0;
        auto under = button(canvas, "Under", Tone::Green, "UNDER", [&] { ++beneath; });
        under->setAnchoredPosition({-560, -300}); // near a corner, far from anything on the sheet
        auto dim = backdrop(canvas, "Dim", {.color = {0, 0, 0, 0.5f}, .catchesTaps = catches});
        auto onTop = button(dim, "OnTop", Tone::Blue, "ON TOP", [&] { ++above; });
        steps(1);
        EXPECT_EQ(dim.sheet->color(), (Color{0, 0, 0, 0.5f}));

        tap(under.node);
        EXPECT_EQ(beneath, catches ? 0 : 1);
        tap(onTop.node);
        EXPECT_EQ(above, 1) << "what the caller puts on the sheet lies above it";

        ui(world).setScreenSize({1600, 720});
        steps(1);
        EXPECT_EQ(dim->worldCorners(), canvas->worldCorners()) << "a wider screen is covered edge to edge";
        // Both passes share one canvas, so the screen size and the widgets are put back before the
        // next one. A leftover catching sheet would otherwise cover the second pass's button. The
        // button on the sheet is parented to it and needs no separate call.
        ui(world).setScreenSize({1280, 720});
        engine::destroy(under.node);
        engine::destroy(dim.node);
        steps(1);
    }
}

TEST_F(WidgetTest, BarFillFollowsProgressAndKeepsItsRoundEnd) {
    auto xp = bar(canvas, "Level", {236, 30}, Tone::Blue, {.showPercent = true});
    steps(1);
    auto fill = xp.bar->fill;
    const Vec2 inner = fill->parent()->size();
    // The checks below treat the inner height as the width of one round end, which only makes
    // sense for a bar wider than it is tall.
    ASSERT_GT(inner.x, inner.y);
    struct Case {
        float progress, shown;
        const char* label;
    };
    // The last cases cover clamping and the narrow end: 1.7 is shown as 1 with "100%", and -0.2 as
    // 0 with "0%".
    for (Case c : {Case{0, 0, "0%"}, Case{0.62f, 0.62f, "62%"}, Case{1, 1, "100%"}, Case{1.7f, 1, "100%"},
                   Case{-0.2f, 0, "0%"}, Case{0.03f, 0.03f, "3%"}}) {
        SCOPED_TRACE(c.progress);
        xp.setProgress(c.progress);
        steps(1);
        EXPECT_FLOAT_EQ(xp.bar->progress(), c.shown);
        EXPECT_EQ(xp.bar->label->text(), c.label);
        EXPECT_EQ(fill->activeSelf(), c.shown > 0);
        auto image = fill->get<Image>();
        // With an inner area of 200 by 20, progress 0.62 reaches 124 and is drawn as a sliced pill
        // of that width. Progress 0.03 reaches 6, less than 20, so a fill 20 wide would be
        // revealed by 0.3.
        const float reach = inner.x * c.shown;
        if (reach >= inner.y) {
            // A sliced pill as wide as the progress, so its end stays round.
            EXPECT_EQ(image->type, ImageType::Sliced);
            EXPECT_NEAR(fill->size().x, reach, 0.01f);
        } else if (c.shown > 0) {
            // Narrower than one round end: the end's width, revealed from the left.
            EXPECT_EQ(image->type, ImageType::Filled);
            EXPECT_NEAR(fill->size().x * image->fillAmount(), reach, 0.01f);
        }
        EXPECT_LE(fill->size().x, inner.x + 0.01f);
    }
}

TEST_F(WidgetTest, CoinWellShowsTwelveDigitAmountsInsideItself) {
    auto coins = coinWell(canvas, "Coins", {250, 38}, 1'248'500);
    // This replaces the starting amount and exceeds the 32-bit range, so it also shows that large
    // values survive intact into the grouped text.
    coins.setAmount(250'000'000'000);
    steps(1);
    EXPECT_EQ(coins.label->text(), "250,000,000,000");
    const Vec2 wanted = coins.label->preferredSize();
    const Vec2 box = coins.label->owner().size();
    EXPECT_GT(wanted.x, box.x) << "at full size the amount would overflow...";
    EXPECT_TRUE(coins.label->style.bestFit) << "...so it shrinks to fit";
}
