/*
 * Paints a world into a draw list without a window and checks the vertices that come out, for
 * particles and lines placed under canvases. The fixture fixes the screen at 1280 by 720, each
 * test builds its nodes under a canvas root, and a single paint call yields the quads, whose order
 * and positions are then compared.
 */
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/effect_graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class EffectDrawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui(world).setScreenSize({1280, 720});
    }
    Ref<Node> canvas(const char* name, int order) {
        auto root = world.createRoot(name);
        auto c = root->add<Canvas>();
        c->sortingOrder = order;
        return root;
    }
    // The colour of each quad in the frame, in draw order (red channel of the first vertex).
    std::vector<std::uint32_t> drawnColours() {
        // The list is created afresh on each call, so quads of an earlier paint can't be counted.
        // Stepping by four relies on a quad owning four consecutive vertices.
        render::DrawList list;
        ui(world).paint(list);
        std::vector<std::uint32_t> out;
        auto v = list.vertices();
        for (std::size_t i = 0; i < v.size(); i += 4)
            out.push_back(v[i].color);
        return out;
    }
};

} // namespace

TEST_F(EffectDrawing, ParticlesAndLinesSortAmongCanvasesByTheirOrder) {
    auto back = canvas("Back", 0);
    back->addChild("Panel")->add<Image>()->setColor(Color(1, 0, 0, 1));
    auto front = canvas("Front", 10);
    auto top = front->addChild("Top");
    top->setSizeDelta({10, 10});
    top->add<Image>()->setColor(Color(0, 0, 1, 1));

    auto sparks = back->addChild("Sparks");
    auto system = sparks->add<ParticleSystem>();
    system->sortingOrder = 5;
    sparks->add<ParticleRenderer>();
    // One particle makes exactly one quad, so with the two images the frame holds three. The
    // particle's order 5 lies between 0 and 10 and puts it at index 1.
    system->emit(1);
    steps(1);
    ASSERT_EQ(system->particleCount(), 1);

    auto colours = drawnColours();
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0], render::packPremultiplied(Color(1, 0, 0, 1)));
    EXPECT_EQ(colours[2], render::packPremultiplied(Color(0, 0, 1, 1)))
        << "the particle draws between the canvases";
}

TEST_F(EffectDrawing, LineMeshIsDrawnWhereItsPointsAre) {
    auto root = canvas("Canvas", 0);
    auto node = root->addChild("Line");
    auto line = node->add<LineRenderer>();
    line->setPositions({{-100, 0, 0}, {100, 0, 0}});
    node->add<LineGraphic>();
    render::DrawList list;
    ui(world).paint(list);
    ASSERT_GT(list.vertices().size(), 0u);
    // The bounds start far outside the screen, reversed, so the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : list.vertices())
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    // Canvas units map to pixels one to one here, with the origin at the screen's centre.
    EXPECT_NEAR(minX, 640 - 100, 1.f);
    EXPECT_NEAR(maxX, 640 + 100, 1.f);
}
