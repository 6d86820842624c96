#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <string>

namespace widgettest {

// A 1280x720 canvas on a screen of the same size (one pixel a unit) with the baked resources, and
// taps that go through real hit testing.
class WidgetTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::resources(world).mount(SLOTS_RESOURCE_DIR));
        engine::ui(world).setScreenSize({1280, 720});
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        steps(1);
    }
    void TearDown() override {
        EXPECT_TRUE(engine::resources(world).misses().empty())
            << "missing resource " << engine::resources(world).misses().front();
        EngineTest::TearDown();
    }

    // Canvas units (origin at the centre) to screen pixels.
    static engine::Vec2 px(engine::Vec2 canvasPoint) { return canvasPoint + engine::Vec2(640, 360); }
    // The centre of a node on screen, in canvas units.
    static engine::Vec2 centreOf(const engine::Node& node) {
        auto c = node.worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void tap(engine::Vec2 canvasPoint) {
        engine::ui(world).pointerDown(0, px(canvasPoint));
        steps(1);
        engine::ui(world).pointerUp(0, px(canvasPoint));
        steps(1);
    }
    void tap(const engine::Ref<engine::Node>& node) { tap(centreOf(*node)); }
    void press(const engine::Ref<engine::Node>& node) {
        engine::ui(world).pointerDown(0, px(centreOf(*node)));
        steps(1);
    }
    void release(const engine::Ref<engine::Node>& node) {
        engine::ui(world).pointerUp(0, px(centreOf(*node)));
        steps(1);
    }

    engine::Ref<engine::Node> canvas;
};

} // namespace widgettest
