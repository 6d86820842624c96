/*
 * Drives the UI with scripted pointer input and checks what buttons, drag handlers, masks, grids
 * and scroll views make of it. Tests give positions in canvas units, the fixture's px turns them
 * into screen pixels, and stepping the world between pointer calls lets the handlers run. Results
 * are read from counters, hit tests, node positions or sprites.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

// Counts each kind of pointer call separately, so a test can tell a press that became a drag from
// one that didn't.
class PressLog : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    int downs = 0, ups = 0, drags = 0, begins = 0, ends = 0;
    void onPointerDown(const PointerEvent&) override { ++downs; }
    void onPointerUp(const PointerEvent&) override { ++ups; }
    void onBeginDrag(const PointerEvent&) override { ++begins; }
    void onDrag(const PointerEvent&) override { ++drags; }
    void onEndDrag(const PointerEvent&) override { ++ends; }
};

class Pointer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui(world).setScreenSize({2560, 1440}); // twice the reference size: 2 pixels a unit
        canvas = world.createRoot("Canvas");
        canvas->add<Canvas>()->referenceSize = {1280, 720};
        steps(1);
    }

    // The Image is what makes the node a target: a hit test finds graphics, and a box without one
    // would let the pointer through.
    Ref<Node> box(Ref<Node> parent, const char* name, Vec2 position, Vec2 size) {
        auto n = parent->addChild(name);
        n->setAnchoredPosition(position);
        n->setSizeDelta(size);
        n->add<Image>();
        return n;
    }
    // Canvas units (origin at the centre) to screen pixels.
    Vec2 px(Vec2 canvasPoint) { return canvasPoint * 2.f + Vec2(1280, 720); }
    // Press and release fall in different steps, so the button is seen held before it is let go.
    void tap(Vec2 canvasPoint) {
        ui(world).pointerDown(0, px(canvasPoint));
        steps(1);
        ui(world).pointerUp(0, px(canvasPoint));
        steps(1);
    }

    Ref<Node> canvas;
};

} // namespace

TEST_F(Pointer, CanvasScalesToTheScreenAndKeepsItsReferenceUnits) {
    EXPECT_EQ(canvas->rect().size(), (Vec2{1280, 720}));
    // The screen is now wider than the 16:9 reference. A scale below 2400 / 1280 = 1.875 leaves
    // the canvas more than 1280 units wide, while scale times width must still give the full 2400
    // pixels.
    ui(world).setScreenSize({2400, 1080}); // 20:9
    steps(1);
    auto c = canvas->get<Canvas>();
    EXPECT_GT(canvas->rect().width, 1280.f);
    EXPECT_NEAR(c->scaleFactor() * canvas->rect().width, 2400.f, 0.01f);
}

TEST_F(Pointer, TapClicksTheTopmostButtonAndPanelsBlockWhatLiesBeneath) {
    int below = 0, above = 0;
    auto low = box(canvas, "Low", {0, 0}, {200, 100});
    low->add<Button>()->onClick.add([&] { ++below; });
    tap({0, 0});
    EXPECT_EQ(below, 1);
    auto panel = box(canvas, "Panel", {0, 0}, {400, 400}); // a later sibling draws on top
    tap({0, 0});
    EXPECT_EQ(below, 1) << "the panel's image takes the tap";
    // The panel is centred on the canvas, so (50, 0) inside it is also (50, 0) on the canvas,
    // where the tap goes. As the panel's child the button draws over it and wins the hit.
    auto high = box(panel, "High", {50, 0}, {60, 60});
    high->add<Button>()->onClick.add([&] { ++above; });
    tap({50, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(ui(world).hitTest(px({50, 0})), high);
}

TEST_F(Pointer, ClickNeedsDownAndUpOnTheSameButtonAndRespectsInteractable) {
    int clicks = 0;
    auto a = box(canvas, "A", {-200, 0}, {100, 100});
    auto button = a->add<Button>();
    button->onClick.add([&] { ++clicks; });
    auto log = a->add<PressLog>();
    ui(world).pointerDown(0, px({-200, 0}));
    steps(1);
    EXPECT_TRUE(button->held());
    EXPECT_LT(a->localScale().x, 1.f) << "a held button shrinks";
    // The box covers x from -250 to -150, so the pointer is well off it when released.
    ui(world).pointerMove(0, px({200, 0}));
    ui(world).pointerUp(0, px({200, 0}));
    steps(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(a->localScale().x, 1.f);
    button->setInteractable(false);
    tap({-200, 0});
    EXPECT_EQ(clicks, 0);
    // The first press and the later tap make two downs. The ups are also two, although the first
    // release happened away from the box: an up goes to the node that took the down.
    EXPECT_EQ(log->downs, 2) << "down and up still reach other handlers on a button that is not interactable";
    EXPECT_EQ(log->ups, 2);
}

TEST_F(Pointer, InputWorksAtTimeScaleZeroAndGroupsSwitchItOff) {
    int clicks = 0;
    auto b = box(canvas, "B", {0, 0}, {100, 100});
    b->add<Button>()->onClick.add([&] { ++clicks; });
    // Stepping goes on with the game's clock stopped, which is what lets a dialog be answered
    // during a pause.
    world.setTimeScale(0);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas and governs the button below it. Without interactable the
    // button ignores the tap; without blocksRaycasts the hit test doesn't find the box at all.
    auto group = canvas->add<CanvasGroup>();
    group->interactable = false;
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_FALSE(ui(world).hitTest(px({0, 0})));
}

TEST_F(Pointer, DragStartsAfterAThresholdRunsEveryHeldStepAndCancelsAnOtherClick) {
    auto area = box(canvas, "Area", {0, 0}, {600, 400});
    auto log = area->add<PressLog>();
    int clicks = 0;
    // The inner box has a button but no drag handler, so the press belongs to the button while a
    // drag goes up to the area's log.
    auto inner = box(area, "Inner", {0, 0}, {100, 100});
    inner->add<Button>()->onClick.add([&] { ++clicks; });
    ui(world).pointerDown(0, px({0, 0}));
    steps(2);
    EXPECT_EQ(log->begins, 0);
    // 30 units are 60 pixels, past the threshold. After this single move the pointer rests, yet
    // onDrag comes once in each of the three steps.
    ui(world).pointerMove(0, px({30, 0}));
    steps(3);
    EXPECT_EQ(log->begins, 1);
    EXPECT_EQ(log->drags, 3);
    // Back over the button before the release, so only the drag can be what stops the click.
    ui(world).pointerMove(0, px({0, 0}));
    ui(world).pointerUp(0, px({0, 0}));
    steps(1);
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(clicks, 0) << "the drag went to another node, so the button's click is off";
}

TEST_F(Pointer, MasksClipHitsAndRotationAboutYSquashes) {
    auto window = box(canvas, "Window", {0, 0}, {100, 100});
    window->add<RectMask>();
    auto wide = box(window, "Wide", {0, 0}, {400, 50});
    EXPECT_EQ(ui(world).hitTest(px({0, 0})), wide);
    steps(1);
    // The wide box reaches x = 200, but its parent's mask ends at 50, so 150 is inside the box and
    // still misses.
    EXPECT_EQ(ui(world).hitTest(px({150, 0})), Ref<Node>()) << "outside the mask nothing is hit";
    auto turned = box(canvas, "Turned", {-400, 0}, {200, 100});
    turned->setLocalEulerAngles({0, 60, 0});
    steps(1);
    // Turned by 60 degrees the box appears cos 60 = 0.5 times as wide, 50 units to either side of
    // its centre instead of 100. A point 60 away misses and one 40 away hits.
    EXPECT_EQ(ui(world).hitTest(px({-400 + 60, 0})), Ref<Node>());
    EXPECT_EQ(ui(world).hitTest(px({-400 + 40, 0})), turned);
}

TEST_F(Pointer, GridLaysOutRowsFromTheTopLeft) {
    auto grid = canvas->addChild("Grid");
    grid->setSizeDelta({300, 300});
    auto layout = grid->add<GridLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 10};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    for (int i = 0; i < 3; ++i)
        grid->addChild("Cell" + std::to_string(i));
    layout->rebuild();
    auto p0 = grid->child(0)->localPosition(), p1 = grid->child(1)->localPosition(),
         p2 = grid->child(2)->localPosition();
    // The grid's top left corner is (-150, 150), and half a cell in from it is (-100, 125). The
    // next column is 100 + 10 to the right, at x = 10; the third cell wraps to a row 50 + 10
    // lower, at y = 65.
    EXPECT_EQ(p0, (Vec3{-100, 125, 0}));
    EXPECT_EQ(p1, (Vec3{10, 125, 0}));
    EXPECT_EQ(p2, (Vec3{-100, 65, 0}));
}

TEST_F(Pointer, ScrollViewFollowsDragsAndSpringsBackFromTheEdge) {
    auto view = box(canvas, "View", {0, 0}, {400, 200});
    view->add<RectMask>();
    auto content = view->addChild("Content");
    // Pivot and anchors at the left middle make the content's position that of its left edge, -200
    // when the view shows its start.
    content->setPivot({0, 0.5f});
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setSizeDelta({1200, 200});
    auto scroll = view->add<ScrollView>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->inertia = false; // a one-step fling would glide on
    steps(2);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.f, 1e-4);
    ui(world).pointerDown(0, px({100, 0}));
    steps(1);
    ui(world).pointerMove(0, px({-300, 0}));
    steps(1);
    ui(world).pointerUp(0, px({-300, 0}));
    steps(1);
    // The content is 1200 wide in a view of 400, leaving 800 units to scroll. The drag covers 400
    // of them, hence 0.5.
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 0.02f);
    scroll->setNormalizedPosition({1, 0});
    EXPECT_NEAR(content->localPosition().x, -200 - 800, 1e-3);
    // The far end is at -200 - 800 = -1000, so this lies 100 beyond it and has to spring back.
    content->setLocalPosition({-1100, 0, 0}); // pulled past the end
    seconds(2);
    EXPECT_NEAR(content->localPosition().x, -1000, 0.5f);
}

TEST_F(Pointer, DragDeltasAddUpAndUpReachesAnUpHandlerOfItsOwn) {
    struct Tracker : Component, DragHandler {
        Vec2 moved{0, 0};
        void onDrag(const PointerEvent& e) override { moved += e.delta; }
    };
    struct UpOnly : Component, PointerUpHandler {
        int ups = 0;
        void onPointerUp(const PointerEvent&) override { ++ups; }
    };
    auto area = box(canvas, "Area", {0, 0}, {600, 400});
    auto tracker = area->add<Tracker>();
    auto upOnly = area->add<UpOnly>();
    ui(world).pointerDown(0, px({0, 0}));
    steps(1);
    for (int i = 1; i <= 4; ++i) {
        ui(world).pointerMove(0, px({20.f * float(i), 0}));
        steps(1);
    }
    ui(world).pointerUp(0, px({80, 0}));
    steps(1);
    // Each move is 20 units, 40 pixels. The first one starts the drag and isn't counted, which
    // leaves 160 - 40 = 120.
    EXPECT_NEAR(tracker->moved.x, 2 * 80.f - 2 * 20.f, 0.01f)
        << "deltas count from the drag's start, in pixels";
    EXPECT_EQ(upOnly->ups, 1);
}

TEST_F(Pointer, ButtonSwapsItsSpritesByStateAndTakesANewNormalSprite) {
    auto sprite = [](const char* name) {
        auto s = std::make_shared<render::Sprite>();
        s->name = name;
        return s;
    };
    auto a = box(canvas, "A", {0, 0}, {100, 100});
    auto image = a->get<Image>();
    // Set before the button is added, so that the button finds it as the sprite to return to after
    // a press.
    image->sprite = sprite("normal");
    auto button = a->add<Button>();
    button->look.pressedSprite = sprite("pressed");
    button->look.disabledSprite = sprite("disabled");
    ui(world).pointerDown(0, px({0, 0}));
    steps(1);
    EXPECT_EQ(image->sprite->name, "pressed");
    ui(world).pointerUp(0, px({0, 0}));
    steps(1);
    EXPECT_EQ(image->sprite->name, "normal");
    // The image changes at once, with no step in between, as it does for setInteractable below.
    button->setNormalSprite(sprite("jackpot"));
    EXPECT_EQ(image->sprite->name, "jackpot");
    button->setInteractable(false);
    EXPECT_EQ(image->sprite->name, "disabled");
    button->setInteractable(true);
    EXPECT_EQ(image->sprite->name, "jackpot") << "the new normal sprite outlives a state change";
}
