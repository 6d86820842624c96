/*
 * Checks components that fit a layout to the screen: scalers comparing the screen's aspect with a
 * design aspect, a recursive resizer and a grid cell sizer. Nodes hang below one canvas node, get
 * their settings, and are read after a world step has let the components act. Expected values are
 * worked out from the aspect ratios or from the space left in the grid.
 */
#include "support/engine_fixture.h"

#include "toolkit/layout/canvas_scale_change.h"
#include "toolkit/layout/grid_layout_script.h"
#include "toolkit/layout/screen_scalers.h"
#include "toolkit/layout/ui_size_setter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class Scalers : public EngineTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");

    void screen(float w, float h) { ui(world).setScreenSize({w, h}); }
    template <class T>
    Ref<Node> scaled(Vec2 anchored = {0, 0}) {
        // Position and design size are set before the step, because the scaler applies them during
        // it; the position may be scaled too.
        auto node = canvas->addChild("scaled");
        node->setAnchoredPosition(anchored);
        auto c = node->add<T>();
        c->design = {1600, 900};
        steps(1);
        return node;
    }
};

} // namespace

TEST_F(Scalers, AtTheDesignAspectNothingMoves) {
    screen(1920, 1080);
    canvas->add<Canvas>();
    EXPECT_FLOAT_EQ(scaled<ScaleForA>()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(scaled<ScaleForA_W>()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(scaled<ScaleChangeForWidth>()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(scaled<ScaleW2H>()->localScale().x, 1.f);
}

TEST_F(Scalers, AWideScreen) {
    screen(2000, 1000);
    auto c = canvas->add<Canvas>();
    // The screen's aspect is 2 and the design's 1600/900 = 1.778, so the node shrinks to 1.778 / 2
    // = 0.889.
    EXPECT_NEAR(scaled<ScaleForA>()->localScale().x, (16.f / 9) / 2, 1e-5f);
    EXPECT_FLOAT_EQ(scaled<ScaleForA_W>()->localScale().x, 1.f);
    EXPECT_NEAR(scaled<ScaleW2H>()->localScale().y, (16.f / 9) / 2, 1e-5f);

    auto top = canvas->addChild("top")->add<ScaleChangeForWidth>();
    top->design = {1600, 900};
    // Starts disabled so that the check below proves CanvasScaleChange switched it on.
    top->setEnabled(false);
    auto change = canvas->add<CanvasScaleChange>();
    change->top = top;
    change->design = {1600, 900};
    steps(1);
    EXPECT_FLOAT_EQ(c->matchWidthOrHeight, 1.f);
    EXPECT_TRUE(top->enabled());
    // The scaler was enabled during the previous step and needs one more to apply its scale, here
    // 2 / 1.778 = 1.125.
    steps(1);
    EXPECT_NEAR(top->owner().localScale().x, 2 / (16.f / 9), 1e-5f);
}

TEST_F(Scalers, ANarrowScreenScalesAndMovesTowardTheAnchor) {
    screen(1600, 1200);
    auto node = scaled<ScaleForA_W>({100, -40});
    // 1600/1200 = 1.333, and 1.333 / 1.778 = 0.75. The anchored position shrinks by the same
    // factor, from (100, -40) to (75, -30).
    EXPECT_NEAR(node->localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(node->anchoredPosition().x, 75.f, 1e-4f);
    EXPECT_NEAR(node->anchoredPosition().y, -30.f, 1e-4f);
    EXPECT_FLOAT_EQ(scaled<ScaleForA>()->localScale().x, 1.f);
}

TEST_F(Scalers, WidthScalerBlendsBetweenItsRatios) {
    struct Case {
        float h, factor;
    };
    // The height to width ratio is mapped from 1.5..2.0 onto 1..0.8. A ratio of 1.75 lies halfway
    // and gives 0.9; 2.5 and 1.2 lie outside and take the nearest end.
    for (Case c : {Case{1.75f, 0.9f}, Case{2.5f, 0.8f}, Case{1.5f, 1.f}, Case{1.2f, 1.f}}) {
        SCOPED_TRACE(c.h);
        screen(1000, 1000 * c.h);
        auto node = canvas->addChild("w");
        // An uneven starting scale shows that the factor multiplies the existing x (2 * 0.9 = 1.8)
        // and leaves y as it was.
        node->setLocalScale({2, 3, 1});
        auto s = node->add<GUIWidthScaler>();
        s->aspectRatio = {1.5f, 2.0f};
        s->scaleRatio = {1, 0.8f};
        steps(1);
        EXPECT_NEAR(node->localScale().x, 2 * c.factor, 1e-5f);
        EXPECT_FLOAT_EQ(node->localScale().y, 3.f);
    }
}

// Every rect below the root is resized once, however deep it sits.
TEST_F(Scalers, SizeRelativeResizesEachDescendantOnce) {
    auto root = canvas->addChild("root");
    root->setSizeDelta({100, 100});
    Ref<Node> level = root;
    // Three nested levels expose repeated resizing: a level doubled again through its parent would
    // reach 400 instead of 200.
    for (int depth = 1; depth <= 3; ++depth) {
        level = level->addChild("level" + std::to_string(depth));
        level->setSizeDelta({100, 50});
    }
    // An inactive node must be resized like the others.
    level->setActive(false);
    UISizeSetter::SetSizeRelative(*root, 2);
    EXPECT_EQ(root->size(), Vec2(200, 200));
    for (auto n = level; n != root; n = n->parent())
        EXPECT_EQ(n->size(), Vec2(200, 100)) << n->name();
}

TEST_F(Scalers, GridCellsFitTwoRows) {
    struct Case {
        int cells;
        bool nested;
        int columns;
    };
    // Two rows need half the count, rounded up, as columns. The nested child counts as a cell, so
    // 6 + 1 = 7 gives 4 columns.
    for (Case c : {Case{5, false, 3}, Case{6, false, 3}, Case{5, true, 3}, Case{6, true, 4}}) {
        SCOPED_TRACE(c.cells);
        auto gridNode = canvas->addChild("grid");
        gridNode->setSizeDelta({900, 400});
        auto grid = gridNode->add<GridLayout>();
        grid->spacing = {10, 20};
        for (int i = 0; i < c.cells; ++i)
            gridNode->addChild("cell");
        if (c.nested) gridNode->child(0)->addChild("inner");
        auto script = gridNode->add<GridLayoutScript>();
        steps(1);
        EXPECT_EQ(script->cellCount, c.cells + (c.nested ? 1 : 0));
        // Three columns have two gaps: (900 - 20) / 3 = 293.3 wide, against (400 - 20) / 2 = 190
        // high. The smaller value becomes the cell size.
        float w = (900 - 10.f * float(c.columns - 1)) / float(c.columns);
        float h = (400 - 20.f) * 0.5f;
        EXPECT_FLOAT_EQ(grid->cellSize.x, std::min(w, h));
        gridNode->destroy();
        steps(1);
    }
}
