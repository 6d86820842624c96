/*
 * Drives the toolkit's sequence and tween components on a single "Title" node and checks the
 * values they leave there after set stretches of simulated time. Most tests place a component with
 * its fields filled in, let the world run with seconds() or steps(), then compare scale, alpha,
 * angle, position or colour with numbers worked out from the durations. Time moves only through
 * those calls, so the waits in a test add up and every reading depends on the ones before it.
 * Disabling, stopping and restarting get most attention, because components differ there: some
 * jump to an end value, some hold still, some start another motion.
 */
#include "support/engine_fixture.h"

#include "toolkit/animation/gui_alpha_seqence_animation.h"
#include "toolkit/animation/gui_anchor_move_sequence_animation.h"
#include "toolkit/animation/gui_color_swap.h"
#include "toolkit/animation/gui_image_alpha_animation.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/animation/gui_move_animation.h"
#include "toolkit/animation/gui_rotate_seqence_animation.h"
#include "toolkit/animation/gui_scale_animation.h"

#include <vector>

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

// The node and its image are built afresh for each test, the node first because the image is added
// to it. Components added later act on this pair.
class KeyframeTweens : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Title");
    Ref<Image> image = node->add<Image>();

    // Adds the component with its fields set before it wakes, as a layout does.
    template <class T, class Setup>
    Ref<T> placed(Setup setup) {
        // The scope has to be open before add(), since it holds back the wake-up until it closes
        // on return. Setup therefore writes its fields while the component is still asleep.
        World::BuildScope scope(world);
        auto c = node->add<T>();
        setup(*c);
        return c;
    }
};

} // namespace

// One pass lasts 0.2 + 0.2 + 0.5 = 0.9 s. The readings fall at about 0.22, 0.42 and 0.92 s: on the
// first key, on the second key, and just after the interval has brought the scale back.
TEST_F(KeyframeTweens, ScaleLoopReturnsToItsStartAndCompletesOnDisable) {
    auto pulse = placed<GUIScaleAnimation>([](GUIScaleAnimation& s) {
        s.allSequence = {{{1.2f, 1.2f, 1.2f}, 0.2f}, {{1, 1, 1}, 0.2f}};
        s.isLoop = true, s.interval = 0.5f, s.loops = 3;
    });
    // Set after the component was placed but before any time runs. The sequence is built later,
    // during a step, so it takes 0.5 as its start, and both later checks for 0.5 rest on that.
    node->setLocalScale(0.5f);
    seconds(0.2 + 0.02);
    EXPECT_NEAR(node->localScale().x, 1.2f, 0.01f);
    seconds(0.2);
    EXPECT_NEAR(node->localScale().x, 1.f, 0.01f);
    seconds(0.5);
    EXPECT_NEAR(node->localScale().x, 0.5f, 0.01f); // back to the scale it had at Play
    seconds(0.1);
    // About 1.02 s in, the second of three passes is under way. A finite loop has a last pass to
    // jump to, and that pass ends on the starting scale, not on the last key's 1.
    pulse->setEnabled(false); // mid-pass: jumps to the end of the last pass
    EXPECT_FLOAT_EQ(node->localScale().x, 0.5f);
    EXPECT_FALSE(pulse->sq.isActive());
}

// Covers three states of the sequence: not built, running and finished. The callback runs in the
// running state alone, so the counter goes 0, 1, 1.
TEST_F(KeyframeTweens, StopRunsItsActionOnlyOnALiveSequence) {
    auto pulse = placed<GUIScaleAnimation>([](GUIScaleAnimation& s) { s.allSequence = {{{2, 2, 2}, 0.5f}}; });
    int stopped = 0;
    pulse->Stop([&] { ++stopped; }); // never built yet
    EXPECT_EQ(stopped, 0);
    seconds(0.2);
    pulse->Stop([&] { ++stopped; });
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(node->localScale().x, 2.f); // jumped to the end values

    // Play builds a new sequence after the stop. One second outlasts its 0.5 s key, so the next
    // Stop meets a sequence that ended by itself.
    pulse->Play();
    seconds(1);
    pulse->Stop([&] { ++stopped; }); // already finished: nothing
    EXPECT_EQ(stopped, 1);
}

// With loops = -1 there is no last pass to jump to, so Stop leaves the scale at its half-way value
// instead of moving it to 2. The action still runs, because the sequence was alive.
TEST_F(KeyframeTweens, StopLeavesAnEndlessLoopWhereItIs) {
    auto pulse = placed<GUIScaleAnimation>([](GUIScaleAnimation& s) {
        s.allSequence = {{{2, 2, 2}, 1.f}};
        s.isLoop = true, s.loops = -1, s.interval = 1;
    });
    seconds(0.5);
    float held = node->localScale().x;
    int stopped = 0;
    pulse->Stop([&] { ++stopped; });
    EXPECT_FLOAT_EQ(node->localScale().x, held);
    EXPECT_EQ(stopped, 1);
}

// Unlike the scale animation, disabling here does not jump to the end: alpha keeps its mid-fade
// value. The bounds on mid are wide, so they hold without assuming an exact easing curve.
TEST_F(KeyframeTweens, AlphaPlaysAfterItsDelayAndStaysPutWhenDisabled) {
    image->setAlpha(0);
    auto fade = placed<GUIAlphaSeqenceAnimation>([](GUIAlphaSeqenceAnimation& a) {
        a.allSequence = {{1, 1.f}};
        a.delay = 0.5f;
    });
    seconds(0.5);
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
    // During the delay there is no active sequence at all, so sq cannot be used to tell whether a
    // fade is still to come.
    EXPECT_FALSE(fade->sq.isActive());
    seconds(0.5);
    float mid = image->alpha();
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 1.f);
    fade->setEnabled(false);
    seconds(1);
    EXPECT_FLOAT_EQ(image->alpha(), mid);
}

// The looping sequence is dead as soon as the call returns, yet alpha goes on to 0 afterwards. The
// fade out is therefore separate from sq, and 0 is not one of the two keys (0.2 and 1).
TEST_F(KeyframeTweens, AlphaStopWithOriginAlphaFadesOutAfterTheKill) {
    auto fade = placed<GUIAlphaSeqenceAnimation>([](GUIAlphaSeqenceAnimation& a) {
        a.allSequence = {{0.2f, 0.3f}, {1, 0.3f}};
        a.isLoop = true, a.loops = -1;
    });
    seconds(0.2);
    fade->StopWithOriginAlpha(0.5f);
    EXPECT_FALSE(fade->sq.isActive());
    seconds(0.6);
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
}

// 720 degrees in 2 s on a linear curve is 360 degrees a second, so 0.5 s gives 180. The tolerance
// of 8 covers a step of timing drift, about 6 degrees at 60 steps a second.
TEST_F(KeyframeTweens, RotationDisabledMidTurnKeepsItsAngleUnlessItStartsFromZero) {
    for (bool fromZero : {false, true}) {
        SCOPED_TRACE(fromZero);
        node->setLocalEulerAngles({0, 0, 0});
        auto turn = placed<GUIRotateSeqenceAnimation>([fromZero](GUIRotateSeqenceAnimation& r) {
            GUIRotate key;
            key.rotateValue = {0, 0, 720};
            key.duration = 2;
            key.rotateMode = 1;
            key.useEase = false; // the linear curve
            r.allSequence = {key};
            r.startFromZero = fromZero;
        });
        seconds(0.5);
        float angle = node->localEulerAngles().z;
        EXPECT_NEAR(angle, 180.f, 8.f);
        turn->setEnabled(false);
        // Time runs on after disabling to show that the turn has really ended: the angle must
        // equal the one read before, or 0 when startFromZero is set.
        seconds(0.5);
        EXPECT_FLOAT_EQ(node->localEulerAngles().z, fromZero ? 0.f : angle);
        // The old component must be gone before the next round adds its own, or two of them would
        // share the node. The step gives the destruction time to take effect.
        destroy(turn);
        steps(1);
    }
}

// The loop is endless and its key aims at (100, 0), so arriving at (-50, 20) can come only from
// completePosition. The position is reached shortly after disabling, hence the 0.05 s wait before
// the exact comparison.
TEST_F(KeyframeTweens, AnchorMoveSlidesToItsCompletePositionWhenDisabled) {
    auto move = placed<GUIAnchorMoveSequenceAnimation>([](GUIAnchorMoveSequenceAnimation& m) {
        GUIAnchorMove key;
        key.endValue = {100, 0};
        key.duration = 1;
        m.allSequence = {key};
        m.isLoop = true, m.loops = -1, m.interval = 1;
        m.setToCompletePosition = true;
        m.completePosition = {-50, 20};
    });
    seconds(0.5);
    move->setEnabled(false);
    seconds(0.05);
    EXPECT_EQ(node->anchoredPosition(), Vec2(-50, 20));
}

// The first reading comes just after the 0.5 s move, the second just after the 0.5 s interval. By
// then x is back at 10, where the node stood before the component was placed.
TEST_F(KeyframeTweens, AnchorMoveLoopTailReturnsToTheStart) {
    node->setAnchoredPosition({10, 10});
    placed<GUIAnchorMoveSequenceAnimation>([](GUIAnchorMoveSequenceAnimation& m) {
        GUIAnchorMove key;
        key.endValue = {100, 10};
        key.duration = 0.5f;
        m.allSequence = {key};
        m.isLoop = true, m.loops = 2, m.interval = 0.5f;
        m.loopType = LoopType::Restart;
    });
    seconds(0.52);
    EXPECT_NEAR(node->anchoredPosition().x, 100.f, 0.5f);
    seconds(0.5);
    EXPECT_NEAR(node->anchoredPosition().x, 10.f, 0.5f);
}

// Swaps fall at 0.5, 1.5, 2.5 s and so on, while the readings come at 0.25, 0.75, 1.75 s, well
// away from any swap. When looping, the image's own colour takes a turn after the list; otherwise
// the last colour stays.
TEST_F(KeyframeTweens, ColorSwapOrder) {
    const Color first{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        bool loop;
        std::vector<Color> shown;
    };
    for (const Case& c :
         {Case{true, {red, blue, first, red, blue, first}}, Case{false, {red, blue, blue, blue}}}) {
        SCOPED_TRACE(c.loop);
        // The previous round leaves another colour on the image, so it is put back before the new
        // component is placed, because the loop returns to the colour it found.
        image->setColor(first);
        auto swap = placed<GUIColorSwap>([&](GUIColorSwap& s) {
            s.PlayOnStart = true;
            s.colorToSwap = {red, blue};
            s.interval = 1;
            s.delay = 0.5f;
            s.loop = c.loop;
        });
        seconds(0.25);
        EXPECT_EQ(image->color(), first);
        std::vector<Color> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            seconds(i == 0 ? 0.5 : 1);
            shown.push_back(image->color());
        }
        EXPECT_EQ(shown, c.shown);
        swap->CancelColorSwap();
        destroy(swap);
        steps(1);
    }
}

TEST_F(KeyframeTweens, MoveFliesInFiresItsActionOnceThenFadesAndGoes) {
    node->setAnchoredPosition({0, 0});
    // The node stays inactive until action and completion are set, so the flight starts from
    // setActive(true) below and time can be counted from there.
    node->setActive(false);
    int fired = 0, completed = 0;
    double firedAt = -1;
    {
        World::BuildScope scope(world);
        auto move = node->add<GUIMoveAnimation>();
        // The flight starts here and ends where the node stood, at x = 0. After one step x is
        // still left of -250.
        move->FormPosition = {-300, 0};
        move->duration = 1;
        move->action = AnimationAction(0.5f, [&] {
            ++fired;
            firedAt = world.time().scaledTime;
        });
        move->completion = [&] { ++completed; };
    }
    node->setActive(true);
    steps(1);
    EXPECT_LT(node->anchoredPosition().x, -250.f);
    seconds(1);
    EXPECT_EQ(fired, 1);
    // Compared with the world's clock, not with time since activation, so the test must let no
    // time pass before it activates the node.
    EXPECT_NEAR(firedAt, 0.5, 0.02);
    EXPECT_NEAR(node->anchoredPosition().x, 0.f, 1e-3f);
    seconds(0.6);
    EXPECT_EQ(completed, 1);
    steps(1);
    EXPECT_FALSE(node);
}

// StartAnimation on a running pulse puts the first alpha back at once, with no step in between. On
// a straight line from 0.8 to 0, a fresh pulse is at 0.6 after 0.25 s, while the old one would be
// at 0.2.
TEST_F(KeyframeTweens, ImagePulseRestartsFromTheFirstColour) {
    image->setColor({1, 1, 1, 0.8f});
    auto pulse = placed<GUIImageAlphaAnimation>([](GUIImageAlphaAnimation& p) {
        p.targetAlpha = 0;
        p.duration = 1;
        p.loops = -1;
    });
    pulse->StartAnimation();
    seconds(0.5);
    EXPECT_LT(image->alpha(), 0.5f);
    pulse->StartAnimation();
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    seconds(0.25);
    EXPECT_GT(image->alpha(), 0.3f); // a fresh pulse from 0.8, not the old one going on
    pulse->StopAnimation();
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    EXPECT_FALSE(pulse->tween);
}

// The component's default timings are under test, as nothing but the images is set. Readings fall
// at roughly 0.02, 0.07, 0.17, 0.57 and 1.37 s.
TEST_F(KeyframeTweens, ImageChaseLightsOneAfterAnotherAndDimsOnStop) {
    std::vector<Ref<Image>> lights;
    for (int i = 0; i < 3; ++i)
        lights.push_back(node->addChild("light" + std::to_string(i))->add<Image>());
    auto chase =
        placed<GUIImageArrayAlphaAnimation>([&](GUIImageArrayAlphaAnimation& c) { c.allImages = lights; });
    steps(1);
    EXPECT_FLOAT_EQ(lights[2]->alpha(), 0.3f);
    seconds(0.05);
    EXPECT_FLOAT_EQ(lights[0]->alpha(), 1.f);
    EXPECT_LT(lights[1]->alpha(), 1.f);
    seconds(0.1);
    EXPECT_FLOAT_EQ(lights[2]->alpha(), 1.f);
    seconds(0.4); // 0.3 s after lighting up plus the 0.1 s fade
    EXPECT_FLOAT_EQ(lights[0]->alpha(), 0.3f);
    seconds(0.8); // the next pass has lit the first light again
    EXPECT_FLOAT_EQ(lights[0]->alpha(), 1.f);
    // No step follows Stop, so the dimming to 0.3 must happen inside the call for every light,
    // including the one that was lit.
    chase->Stop();
    for (auto& light : lights)
        EXPECT_FLOAT_EQ(light->alpha(), 0.3f);
    EXPECT_FALSE(chase->sequence.isActive());
}
