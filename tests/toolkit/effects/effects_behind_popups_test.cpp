/*
 * Checks the component that switches off lines and particles while something covers the middle of
 * the screen, and switches them on again afterwards. These effects draw above the whole canvas, so
 * a popup alone would not hide them. The component goes by draw order: what comes after the nodes
 * listed in beneath can be the cover, while those nodes and what lies before them can't. Each test
 * adds a covering node, steps a frame so that the component can react, and reads cover() and the
 * enabled flags.
 */
#include "toolkit/effects/effects_behind_popups.h"

#include "../widgets/widget_fixture.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/ui/effect_graphics.h"
#include "toolkit/widgets/popup.h"

#include <string>

using namespace engine;

namespace {

// A screen of reels with a payline and sparkles over them, both drawn above the whole canvas,
// under guard of the component.
class EffectsBehindPopupsTest : public widgettest::WidgetTest {
protected:
    Ref<Node> background, reels, overReels;
    Ref<LineGraphic> line;
    Ref<ParticleRenderer> sparkles;
    Ref<toolkit::EffectsBehindPopups> guard;

    void SetUp() override {
        WidgetTest::SetUp();
        // The order of these children is their draw order, and the tests depend on it. Whatever
        // they add to the canvas later is drawn after the reels and so can cover them.
        background = opaque(canvas, "Background", {1280, 720});
        reels = opaque(canvas, "Reels", {900, 450});
        overReels = canvas->addChild("OverReels");
        line = lineIn(overReels, "Payline");
        // The sparkles sit under the background, outside the nodes listed in beneath, so the tests
        // also show that effects elsewhere on the canvas are put out.
        sparkles = particlesIn(background, "Sparkles");
        guard = canvas->add<toolkit::EffectsBehindPopups>();
        guard->beneath = {reels, overReels};
        steps(2);
    }

    static Ref<Node> opaque(const Ref<Node>& parent, const std::string& name, Vec2 size) {
        auto node = parent->addChild(name);
        node->setSizeDelta(size);
        node->add<Image>();
        return node;
    }
    static Ref<LineGraphic> lineIn(const Ref<Node>& parent, const std::string& name) {
        auto node = parent->addChild(name);
        node->add<LineRenderer>()->sortingOrder = 1;
        return node->add<LineGraphic>();
    }
    static Ref<ParticleRenderer> particlesIn(const Ref<Node>& parent, const std::string& name) {
        auto node = parent->addChild(name);
        node->add<ParticleSystem>();
        return node->add<ParticleRenderer>();
    }
    bool effectsShow() { return line->enabled() && sparkles->enabled(); }
    // Not the opposite of effectsShow: with one effect on and the other off both return false, so
    // a half-done switch fails either check.
    bool effectsOut() { return !line->enabled() && !sparkles->enabled(); }
};

} // namespace

TEST_F(EffectsBehindPopupsTest, OnlyWhatIsDrawnAfterTheReelsOverTheMiddleOfTheScreenPutsThemOut) {
    EXPECT_EQ(guard->cover(), Ref<Node>()) << "the reels themselves cover nothing";
    EXPECT_TRUE(effectsShow());

    struct Case {
        const char* name;
        Vec2 size, position;
        bool covers;
    };
    // The bar is 60 high around y = 330, so it spans 300 to 360 at the top edge and never reaches
    // the centre. The board spans 300 to each side of the centre and 150 above and below it.
    for (const Case& c : {Case{"TopBar", {1280, 60}, {0, 330}, false}, // after the reels, off the middle
                          Case{"Board", {600, 300}, {0, 0}, true}}) {  // after the reels, over them
        auto node = opaque(canvas, c.name, c.size);
        node->setAnchoredPosition(c.position);
        steps(1);
        EXPECT_EQ(guard->cover() == node, c.covers) << c.name;
        EXPECT_EQ(effectsOut(), c.covers) << c.name;
        // The node is removed before the next case, so that each case has one possible cover and
        // starts with its effects on.
        destroy(node);
        steps(2);
        EXPECT_TRUE(effectsShow()) << c.name << " has gone";
    }
}

TEST_F(EffectsBehindPopupsTest, APopupKeepsItsOwnEffectsAndPutsOutTheScreensUntilItCloses) {
    auto shown = widgets::popup(canvas, "Offer", "OFFER", {500, 360});
    // These particles live inside the popup's own content, which is what spares them while the
    // rest of the screen's are put out.
    auto own = particlesIn(shown.content, "Glow");
    steps(1);
    EXPECT_TRUE(effectsOut());
    EXPECT_TRUE(own->enabled()) << "the popup's own sparks draw above it";

    // What starts drawing while the popup is up is put out too.
    auto later = lineIn(overReels, "NextPayline");
    steps(1);
    EXPECT_FALSE(later->enabled());

    // A drawing its owner switched off stays off when the popup goes.
    auto off = particlesIn(background, "Off");
    // No frame runs between adding these particles and switching them off, so the guard never
    // meets them enabled. When the popup goes, only effects that the guard itself put out may come
    // back.
    off->setEnabled(false);
    shown.popup->close();
    // Gives the popup time to close and be removed. The assertion below makes sure it has gone
    // before the effects are judged.
    seconds(1);
    ASSERT_FALSE(canvas->find("Offer"));
    EXPECT_TRUE(effectsShow());
    EXPECT_TRUE(later->enabled());
    EXPECT_FALSE(off->enabled());
}

TEST_F(EffectsBehindPopupsTest, AnotherCanvasOverTheMiddleCoversAndSwitchingTheGuardOffLightsAll) {
    auto layer = world.createRoot("Layer");
    auto top = layer->add<Canvas>();
    top->referenceSize = {1280, 720};
    // The higher order draws this canvas over the fixture's. The cover reported below is its root
    // node, not the dialog inside it.
    top->sortingOrder = 10;
    opaque(layer, "Dialog", {400, 200});
    steps(1);
    EXPECT_EQ(guard->cover(), layer);
    EXPECT_TRUE(effectsOut());

    // No frame is stepped before the check, so disabling the guard has to restore the effects at
    // once.
    guard->setEnabled(false);
    EXPECT_TRUE(effectsShow());
}
