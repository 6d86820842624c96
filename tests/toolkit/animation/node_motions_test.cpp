/*
 * Checks small components that move, shrink, pulse, fade or remove a node without being driven
 * from outside. A test adds one to the "Moving" node or to a child of it, runs simulated time and
 * reads the node's transform, alpha or existence. Several numbers are the components' own
 * defaults, so changing a default changes what these tests expect.
 */
#include "support/engine_fixture.h"

#include "toolkit/animation/auto_dismiss.h"
#include "toolkit/animation/delay_destroy.h"
#include "toolkit/animation/dorotate.h"
#include "toolkit/animation/image_alpha_animation.h"
#include "toolkit/animation/zoom_in_zoom_out.h"

#include "engine/ui/graphic.h"

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class NodeMotions : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Moving");
};

} // namespace

// Half a turn in 2.25 s is 80 degrees a second. After enabling, 3.375 s adds 270 degrees to the
// held 180, and 450 reads as 90.
TEST_F(NodeMotions, SpinPausesWhenDisabledAndGoesOnFromThere) {
    auto spin = node->add<Dorotate>();
    seconds(2.25);
    EXPECT_NEAR(node->localEulerAngles().z, 180.f, 2.f);
    spin->setEnabled(false);
    seconds(1);
    EXPECT_NEAR(node->localEulerAngles().z, 180.f, 2.f);
    spin->setEnabled(true);
    seconds(2.25 + 1.125);
    EXPECT_NEAR(node->localEulerAngles().z, 90.f, 2.f); // one and a quarter turns on: a fresh turn
}

// The readings fall at 0.5 and 1.05 s, on both sides of the 0.75 s removal. At 0.5 s the shrinking
// has not begun, and at its end the node is still there at scale 0.
TEST_F(NodeMotions, DismissShrinksAndKeepsTheNodeWhileDelayDestroyRemovesIt) {
    auto shrinking = node->addChild("tip");
    shrinking->add<autoDismiss>()->delay = 0.5f;
    auto doomed = node->addChild("spark");
    doomed->add<DelayDestroy>()->delay = 0.75f;
    seconds(0.5);
    EXPECT_FLOAT_EQ(shrinking->localScale().x, 1.f);
    EXPECT_TRUE(doomed);
    seconds(0.55);
    EXPECT_NEAR(shrinking->localScale().x, 0.f, 1e-5f);
    EXPECT_TRUE(shrinking);
    EXPECT_FALSE(doomed);
}

TEST_F(NodeMotions, PulseRunsWhileZoomIsSet) {
    Ref<ZoomInZoomOut> zoom;
    {
        World::BuildScope scope(world);
        zoom = node->add<ZoomInZoomOut>();
        zoom->outVec = {1.5f, 1.5f, 1.5f};
    }
    seconds(0.3);
    EXPECT_NEAR(node->localScale().x, 1.5f, 0.01f);
    seconds(0.3);
    EXPECT_NEAR(node->localScale().x, 1.f, 0.01f);
    seconds(0.3); // the next pulse began after the 0.6 s wait
    EXPECT_NEAR(node->localScale().x, 1.5f, 0.02f);
    // Cleared near 0.9 s, at the top of the second pulse. That pulse still comes back down to 1,
    // but no third one follows.
    zoom->zoom = false;
    seconds(2);
    EXPECT_NEAR(node->localScale().x, 1.f, 0.01f);
    // Read again half a pulse later, because a pulse still repeating could happen to be at 1 at
    // the first reading.
    seconds(0.3);
    EXPECT_NEAR(node->localScale().x, 1.f, 0.01f);
}

TEST_F(NodeMotions, AlphaFadeOnEnablingAndBackToTheOriginBeforeHiding) {
    auto image = node->add<Image>();
    image->setAlpha(1);
    node->setActive(false);
    auto fade = node->add<ImageAlphaAnimation>();
    // The node is inactive, so the call has to activate it before the fade can run. Going back
    // works the other way round: the fade to 1 finishes first, then the node is switched off.
    fade->AnimaToTarget();
    EXPECT_TRUE(node->activeSelf());
    seconds(0.35);
    EXPECT_NEAR(image->alpha(), 0.6f, 1e-5f);
    fade->AnimaToOrigin();
    seconds(0.35);
    EXPECT_NEAR(image->alpha(), 1.f, 1e-5f);
    EXPECT_FALSE(node->activeSelf());
}
