/*
 * Checks how popup views are shown, hidden and registered by name, using one view template on a
 * bare canvas. Display returns the view itself or, with a backdrop, the backdrop that holds the
 * view as its first child, and the later calls depend on which of the two they are given. Sizes
 * and dimming are sampled shortly before and after an animation's end. The registry is static, so
 * it is emptied around each test.
 */
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/popups/gui_view.h"
#include "frame/popups/popup_view.h"

namespace frame {
namespace {

constexpr const char* viewPath = "test/winView";

class GUIViewTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        GameTest::SetUp();
        // The registry outlives a single test; an entry left in it could make ContainView or
        // AddSubview answer for an earlier view.
        GUIView::CleanSubviews();
        registerPopupTemplates(world);
        engine::resources(world).registerTemplate(viewPath, [](engine::Ref<engine::Node> parent) {
            return popupView(parent, "winView", "BIG WIN", {520, 360}).node;
        });
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>();
        steps(1);
    }
    void TearDown() override {
        // The registry lets go of its views before the base class takes the rest down.
        GUIView::CleanSubviews();
        GameTest::TearDown();
    }
};

TEST_F(GUIViewTest, ADirectDisplayIsAtFullSizeAtOnce) {
    // The last argument asks for full size at once and wins over the 0.3 s duration. Without a
    // backdrop the view hangs directly under the canvas.
    auto view = GUIView::Display("Canvas", viewPath, 0.3f, false, engine::Ease::OutBack, false, true);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), canvas);
    EXPECT_FLOAT_EQ(view->localScale().x, 1);
    steps(1);
    EXPECT_FLOAT_EQ(view->localScale().x, 1);
}

TEST_F(GUIViewTest, ADisplayOnTheBackdropGrowsTheViewAndDimsBehindIt) {
    auto backdrop = GUIView::Display("Canvas", viewPath, 0.4f, true, engine::Ease::OutBack, false, false);
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->parent(), canvas);
    // The backdrop itself never grows: it stands at a scale of 1.01 from the start, and only its
    // child starts from 0.
    EXPECT_FLOAT_EQ(backdrop->localScale().x, 1.01f);
    ASSERT_EQ(backdrop->childCount(), 1u);
    auto view = backdrop->child(0);
    auto dim = backdrop->get<engine::Image>();
    EXPECT_FLOAT_EQ(view->localScale().x, 0);
    EXPECT_FLOAT_EQ(dim->alpha(), 0);
    seconds(0.2);
    EXPECT_GT(view->localScale().x, 0);
    EXPECT_GT(dim->alpha(), 0);
    // 0.2 s and 0.25 s make 0.45 s, just past the 0.4 s duration.
    seconds(0.25);
    EXPECT_FLOAT_EQ(view->localScale().x, 1);
    EXPECT_NEAR(dim->alpha(), 0.62f, 1e-4) << "the backdrop's own dim";

    // On real time it also grows while the game is paused.
    world.setTimeScale(0);
    // The argument after the easing selects real time. With the time scale at 0, an animation on
    // game time would stay at its start.
    auto paused = GUIView::DisplayAtPosition("Canvas", viewPath, {0, 80, 0}, 0.2f, true, engine::Ease::Linear,
                                             true, false);
    EXPECT_FLOAT_EQ(paused->localScale().x, 1.05f);
    EXPECT_EQ(paused->localPosition(), engine::Vec3(0, 80, 0));
    seconds(0.3);
    EXPECT_FLOAT_EQ(paused->child(0)->localScale().x, 1);
    world.setTimeScale(1);
}

TEST_F(GUIViewTest, TheRegistryForgetsDestroyedViewsAndKeepsLiveOnes) {
    auto first = GUIView::Display("Canvas", viewPath, 0, false, engine::Ease::Linear, false, true);
    GUIView::AddSubview("win", first);
    EXPECT_TRUE(GUIView::ContainView("win"));
    auto second = GUIView::Display("Canvas", viewPath, 0, false, engine::Ease::Linear, false, true);
    GUIView::AddSubview("win", second);
    EXPECT_EQ(GUIView::registered("win"), first) << "a live entry is kept";

    // An entry whose view is gone counts as absent, so the same name can be taken again without
    // cleaning the registry first.
    engine::destroy(first);
    steps(1);
    EXPECT_FALSE(GUIView::ContainView("win"));
    GUIView::AddSubview("win", second);
    EXPECT_EQ(GUIView::registered("win"), second);

    GUIView::CleanSubviews();
    EXPECT_FALSE(GUIView::ContainView("win"));
    EXPECT_FALSE(GUIView::ContainView("never"));
}

TEST_F(GUIViewTest, DisappearShrinksAndOnlyDestroysWhenAsked) {
    auto backdrop = GUIView::Display("Canvas", viewPath, 0, true, engine::Ease::Linear, false, true);
    auto view = backdrop->child(0);
    // The last argument decides about destruction. Without it the view stays alive at scale 0 and
    // its backdrop stays alive, fully clear.
    GUIView::Disappear(view, 0.2f, true, engine::Ease::InBack, false);
    seconds(0.3);
    EXPECT_TRUE(view);
    EXPECT_TRUE(backdrop);
    EXPECT_FLOAT_EQ(view->localScale().x, 0);
    EXPECT_FLOAT_EQ(backdrop->get<engine::Image>()->alpha(), 0);

    GUIView::Disappear(view, 0.2f, true, engine::Ease::InBack, true);
    // The view is gone right after its 0.2 s, while the backdrop is still there at 0.22 s and gone
    // by 0.34 s. Code holding the backdrop must not expect both to vanish together.
    seconds(0.22);
    EXPECT_FALSE(view);
    EXPECT_TRUE(backdrop) << "the backdrop lingers a moment";
    seconds(0.12);
    EXPECT_FALSE(backdrop);
}

TEST_F(GUIViewTest, ShowingAndHidingAViewThatExists) {
    auto view = GUIView::Display("Canvas", viewPath, 0, false, engine::Ease::Linear, false, true);
    // Hidden at once without switching off: nothing happens.
    GUIView::HideExistedView(view, 0.2f, false, true);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_FLOAT_EQ(view->localScale().x, 1);

    GUIView::HideExistedView(view, 0.2f, true, false);
    seconds(0.25);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FLOAT_EQ(view->localScale().x, 0);

    // Its picture made clear, it dims to half once it has grown back.
    auto picture = view->get<engine::Image>();
    picture->setAlpha(0);
    // Growing and dimming run one after the other, 0.2 s each: at 0.21 s the view has its full
    // size but its picture is still nearly clear, and at 0.43 s the dim is complete.
    GUIView::DisplayExistedView(view, {1, 1, 1}, 0.2f, false, true, false);
    EXPECT_TRUE(view->activeSelf());
    seconds(0.21);
    EXPECT_FLOAT_EQ(view->localScale().x, 1);
    EXPECT_LT(picture->alpha(), 0.1f);
    seconds(0.22);
    EXPECT_FLOAT_EQ(picture->alpha(), GUIView::existedViewDim);

    // An empty reference has to be accepted quietly.
    GUIView::DisplayExistedView({}, {1, 1, 1}, 0.2f, false, true, false); // nothing to show
}

} // namespace
} // namespace frame
