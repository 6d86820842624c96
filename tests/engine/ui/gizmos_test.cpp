/*
 * Runs gizmo drawers through paintGizmos and reads the resulting quads, checking both which
 * drawers take part and where an outline lands on the screen. The fixture sets up a box two levels
 * below a scaled canvas; the drawers sit on roots of their own and merely point at it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/gizmos.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

// Outlines another node and counts its calls, so a test can tell a drawer that was skipped from
// one that drew nothing.
class Corners : public Component, public GizmoDrawer {
public:
    Ref<Node> target;
    int drawn = 0;
    void onDrawGizmos(Gizmos& gizmos) override {
        ++drawn;
        gizmos.color = Color(0, 0, 1);
        gizmos.lineWidth = 2;
        const auto corners = target->worldCorners();
        gizmos.drawOutline(*target, corners);
    }
};

class GizmosTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui(world).setScreenSize({2560, 1440}); // twice the reference size: 2 pixels a unit
        auto canvas = world.createRoot("Canvas");
        canvas->add<Canvas>()->referenceSize = {1280, 720};
        box = canvas->addChild("Panel")->addChild("Box");
        box->setAnchoredPosition({100, 50});
        box->setSizeDelta({40, 20});
        steps(1);
    }
    Ref<Node> box;
};

TEST_F(GizmosTest, OutlinesLandOnScreenWhereTheirCanvasPutsTheWorldAndOnlyEnabledDrawersDraw) {
    auto drawer = world.createRoot("Drawer")->add<Corners>();
    drawer->target = box;
    auto off = world.createRoot("Off")->add<Corners>();
    off->target = box;
    off->setEnabled(false);
    // Here the node is inactive while the component stays enabled, the other way of being switched
    // off.
    auto hidden = world.createRoot("Hidden");
    hidden->add<Corners>()->target = box;
    hidden->setActive(false);

    render::DrawList list;
    EXPECT_EQ(paintGizmos(world, list), 1);
    EXPECT_EQ(drawer->drawn, 1);
    EXPECT_EQ(off->drawn, 0);
    // One quad for each of the four edges.
    ASSERT_EQ(list.quadCount(), 4u);
    // The box spans (80, 40) to (120, 60) in canvas units about the screen's centre; at 2 pixels a
    // unit that is (1440, 800) to (1520, 840). The first edge runs up the left side, 2 pixels wide.
    const auto v = list.vertices();
    // Vertices 0 and 2 are opposite corners of the first edge's quad. Half the width, 1 pixel, is
    // added sideways and also past both ends, which closes the outline's corners.
    EXPECT_EQ(v[0].position, Vec2(1440 + 1, 800 - 1));
    EXPECT_EQ(v[2].position, Vec2(1440 - 1, 840 + 1));
    EXPECT_EQ(v[0].color, render::packPremultiplied(Color(0, 0, 1)));
}

} // namespace
