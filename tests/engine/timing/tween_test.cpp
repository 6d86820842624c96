/*
 * Checks single tweens: when they read their start value, how they spend time over delays and
 * loops, which callbacks fire in which order, and what ends them. Most tests tween the plain
 * number on a Dial or a property of the fixture's node, advance fixed steps of 1/60 s and compare
 * the result with one worked out by hand. Callback order is read from the Dial's list, which
 * journaled() fills. Making a tween runs none of its callbacks; those belong to later steps.
 */
#include "support/engine_fixture.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

// A target with one plain value and a journal of tween callbacks.
class Dial : public Component {
public:
    float value = 0;
    std::vector<std::string> calls;
    void note(std::string what) { calls.push_back(std::move(what)); }
};

class Tweens : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Root");
    Ref<Dial> dial = node->add<Dial>();

    // The getter and setter hold their own Ref to the dial, and the dial is also the target, so
    // the tween ends when it is destroyed.
    Tween linear(float end, float seconds) {
        return tween::to(
                   dial, [d = dial] { return d->value; }, [d = dial](float v) { d->value = v; }, end, seconds)
            .ease(Ease::Linear);
    }
    // Hooks up one note for each of four callbacks. A full run of one loop gives start, step,
    // complete, kill; what a test finds missing tells how the tween ended.
    Tween journaled(Tween t) {
        auto d = dial;
        return t.onStart([d] { d->note("start"); })
            .onStepComplete([d] { d->note("step"); })
            .onComplete([d] { d->note("complete"); })
            .onKill([d] { d->note("kill"); });
    }
    using Calls = std::vector<std::string>;
};

// Counts its own updates and starts a tween in its first one.
class Starter : public Component {
public:
    Tween made;
    bool invoked = false;
    std::uint64_t madeAt = 0, endedAt = 0, invokedAt = 0;
    void onUpdate() override {
        // madeAt stays set after the tween has finished, so the later updates do not start another
        // one.
        if (made || madeAt) return;
        madeAt = time().frameCount;
        made = tween::scale(node(), 2.f, 1.f).onComplete([this] { endedAt = time().frameCount; });
        // Given the same length in the same update as the tween, so that the two end frames can be
        // compared.
        invoke("same", 1.f, [this] { invokedAt = time().frameCount; });
    }
};

} // namespace

TEST_F(Tweens, DefaultsToOutQuadOnScaledTimeAndNothingRunsInTheMakingCall) {
    // No easing is set here. The default gives 1 - (1 - 0.5)^2 = 0.75 at half time, where a linear
    // tween would be at 0.5.
    auto t = tween::to(
                 dial, [this] { return dial->value; }, [this](float v) { dial->value = v; }, 1.f, 1.f)
                 .onStart([this] { dial->note("start"); });
    EXPECT_TRUE(dial->calls.empty());
    EXPECT_TRUE(t.isPlaying());
    seconds(0.5);
    EXPECT_NEAR(dial->value, 0.75f, 1e-4); // OutQuad at one half
    EXPECT_EQ(dial->calls, Calls{"start"});
    world.setTimeScale(0);
    seconds(1);
    EXPECT_NEAR(dial->value, 0.75f, 1e-4);
    world.setTimeScale(1);
    seconds(0.5);
    EXPECT_FLOAT_EQ(dial->value, 1.f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(Tweens, UnscaledTweensGoOnAtTimeScaleZero) {
    // Runs on real step time, so the scale of 0 set next does not hold it back.
    auto t = linear(1, 0.5f).unscaled();
    world.setTimeScale(0);
    seconds(0.25);
    EXPECT_NEAR(dial->value, 0.5f, 1e-4);
    seconds(0.25);
    EXPECT_FLOAT_EQ(dial->value, 1.f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(Tweens, AOneSecondTweenMadeInAStepEndsWithAOneSecondDelayedCall) {
    auto starter = node->add<Starter>();
    seconds(2);
    ASSERT_NE(starter->madeAt, 0u);
    // The tween is made in the update part of a step and tweens run later in that step. It must
    // not move there yet, or it would end after 59 steps.
    EXPECT_EQ(starter->endedAt, starter->madeAt + 60);
    EXPECT_EQ(starter->endedAt, starter->invokedAt);
}

TEST_F(Tweens, ReadsTheStartValueWhenTheDelayEndsAndCarriesLeftoverTime) {
    auto t = linear(10, 0.1f).delay(0.025f); // the delay ends one half step into the second step
    steps(1);
    dial->value = 4; // changed during the delay: this is the start
    steps(1);
    // 1/120 s of the 0.1 s tween has passed: 1/12 of the way from 4 to 10.
    EXPECT_NEAR(dial->value, 4 + 6.f / 12, 1e-4);
    // Elapsed time leaves out the delay: two steps are 1/30 s, less 1/40 s of delay.
    EXPECT_NEAR(t.elapsed(), 1.f / 120, 1e-5);
}

TEST_F(Tweens, ZeroLengthTweensCompleteWithTheirCallbacksInTheNextStep) {
    journaled(linear(5, 0));
    // Even a tween without length leaves value and callbacks alone until a step runs.
    EXPECT_TRUE(dial->calls.empty());
    steps(1);
    EXPECT_EQ(dial->value, 5);
    EXPECT_EQ(dial->calls, (Calls{"start", "step", "complete", "kill"}));
}

TEST_F(Tweens, LoopTypesAndCountsTable) {
    struct Case {
        LoopType type;
        int loops;
        float at015; // value 0.15 s in (one and a half loops of 0.1 s)
        float last;  // value once finished
    };
    // A loop takes six steps, so nine steps are one and a half loops. Yoyo is then halfway back
    // and, with an even count, ends on the start value. Incremental adds each loop to the last: 1
    // + 0.5 on the way and 3 at the end.
    for (Case c : {Case{LoopType::Restart, 3, 0.5f, 1}, Case{LoopType::Yoyo, 3, 0.5f, 1},
                   Case{LoopType::Yoyo, 2, 0.5f, 0}, Case{LoopType::Incremental, 3, 1.5f, 3}}) {
        dial->value = 0;
        dial->calls.clear();
        auto t = journaled(linear(1, 0.1f).loops(c.loops, c.type));
        steps(9);
        EXPECT_NEAR(dial->value, c.at015, 1e-4) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(t.completedLoops(), 1);
        seconds(1);
        EXPECT_NEAR(dial->value, c.last, 1e-5) << int(c.type) << " x" << c.loops;
        // The last loop counts as well, so there are as many step notes as loops.
        EXPECT_EQ(std::count(dial->calls.begin(), dial->calls.end(), "step"), c.loops);
        EXPECT_EQ(dial->calls.back(), "kill");
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(Tweens, LeftoverTimeCarriesIntoTheNextLoop) {
    // 0.025 s loops on 1/60 s steps: the second step lands a third of the way into loop two.
    linear(1, 0.025f).loops(4);
    steps(2);
    EXPECT_NEAR(dial->value, 1.f / 3, 1e-4);
}

TEST_F(Tweens, KillWithAndWithoutCompletion) {
    auto plain = journaled(linear(1, 1));
    seconds(0.5);
    // A plain kill leaves the value where it is and skips the complete callback.
    plain.kill();
    EXPECT_NEAR(dial->value, 0.5f, 1e-4);
    EXPECT_EQ(dial->calls, (Calls{"start", "kill"}));
    EXPECT_FALSE(plain.isActive());

    dial->value = 0;
    dial->calls.clear();
    auto completed = journaled(linear(2, 1).loops(2, LoopType::Incremental));
    seconds(0.5);
    completed.kill(true);
    EXPECT_FLOAT_EQ(dial->value, 4); // two increments of 2 from 0
    // The completing kill goes straight to the end value, so complete fires but no step is noted
    // for the two loops.
    EXPECT_EQ(dial->calls, (Calls{"start", "complete", "kill"}));

    // An endless tween is not moved by a completing kill, and complete() leaves it running.
    dial->value = 0;
    dial->calls.clear();
    auto endless = journaled(linear(1, 1).loops(-1, LoopType::Yoyo));
    seconds(0.25);
    // With endless loops there is no end to complete to, so nothing moves and no callback fires.
    endless.complete();
    EXPECT_TRUE(endless.isActive());
    endless.kill(true);
    EXPECT_NEAR(dial->value, 0.25f, 1e-4);
    EXPECT_EQ(dial->calls, (Calls{"start", "kill"}));
}

TEST_F(Tweens, AFinishedTweenIsDiscardedAndItsHandlesAreInert) {
    auto t = journaled(linear(1, 0.1f));
    seconds(0.2);
    EXPECT_EQ(dial->calls, (Calls{"start", "step", "complete", "kill"}));
    dial->calls.clear();
    bool lateKill = false;
    // Set on a finished tween, it is neither stored for later nor called now.
    t.onKill([&] { lateKill = true; });
    t.kill(true);
    t.complete();
    t.restart();
    t.pause();
    EXPECT_FALSE(lateKill);
    EXPECT_TRUE(dial->calls.empty());
    EXPECT_FALSE(t.isActive());
    // restart() above did not bring the tween back into the system either.
    EXPECT_EQ(world.system<TweenSystem>().activeCount(), 0u);
    // A handle that was given no tween behaves like one whose tween has ended.
    Tween none;
    none.kill();
    EXPECT_FALSE(none.isPlaying());
}

TEST_F(Tweens, DieSilentlyWithTheTargetAndGoOnWhileItIsInactive) {
    auto child = node->addChild("Child");
    // The target is the child while the notes go to the dial on its parent, so the list can still
    // be read once the child is gone.
    auto t = journaled(tween::scale(child, 3.f, 1.f).ease(Ease::Linear));
    child->setActive(false);
    seconds(0.5);
    // Halfway from 1 to 3: an inactive target does not pause its tween.
    EXPECT_NEAR(child->localScale().x, 2.f, 1e-4);
    EXPECT_EQ(dial->calls, Calls{"start"});
    destroy(child);
    seconds(1);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(dial->calls, Calls{"start"}); // no kill, no complete
}

TEST_F(Tweens, PauseRestartAndSpeed) {
    using namespace std::chrono_literals;
    // Durations may be given in chrono units; 100 ms of delay and 400 ms of tween fill the half
    // second played below.
    auto pulse = tween::scale(node, 1.1f, 400ms).delay(100ms);
    auto t = linear(1, 1);
    seconds(0.5);
    EXPECT_FLOAT_EQ(node->localScale().x, 1.1f);
    EXPECT_FALSE(pulse.isActive());
    t.pause();
    seconds(1);
    EXPECT_NEAR(dial->value, 0.5f, 1e-4);
    EXPECT_FALSE(t.isPlaying());
    t.play();
    seconds(0.25);
    EXPECT_NEAR(dial->value, 0.75f, 1e-4);
    t.restart();
    EXPECT_EQ(dial->value, 0); // back on the start value at once
    // A quarter of a second at double speed covers half of the one-second tween.
    t.speed(2);
    seconds(0.25);
    EXPECT_NEAR(dial->value, 0.5f, 1e-4);
}

TEST_F(Tweens, FromJumpsNowAndRelativeAddsToTheStart) {
    node->setAnchoredPosition({100, 50});
    // from() swaps the ends: the node jumps to the given position at once and travels back to the
    // one it had.
    tween::anchorPos(node, {0, 0}, 1).from();
    EXPECT_EQ(node->anchoredPosition(), Vec2(0, 0));
    seconds(1);
    EXPECT_EQ(node->anchoredPosition(), Vec2(100, 50));

    // With true the given value is an offset from the current one: 50 - 40 = 10, and then back to
    // 50.
    tween::anchorPosY(node, -40, 1).from(true);
    EXPECT_EQ(node->anchoredPosition(), Vec2(100, 10));
    seconds(1);
    EXPECT_EQ(node->anchoredPosition(), Vec2(100, 50));

    auto t = tween::anchorPosX(node, 25, 1).relative().delay(0.5f);
    seconds(0.25);
    node->setAnchoredPosition({200, 50}); // read when the delay ends
    seconds(1.5);
    // The start is read at 0.5 s, after the move to 200, so the end is 200 + 25.
    EXPECT_EQ(node->anchoredPosition(), Vec2(225, 50));
}

TEST_F(Tweens, RotationModesAndAnglesAreNeverWrapped) {
    struct Case {
        RotateMode mode;
        float from, to, end;
    };
    // Fast takes the short way: from 0 to 270 it turns back by 90, and from 350 to 10 it goes on
    // by 20 to 370. FastBeyond360 goes to the number as given. The two add modes count from the
    // start: 90 + 360 = 450 and 90 - 180 = -90.
    for (Case c : {Case{RotateMode::Fast, 0, 270, -90}, Case{RotateMode::Fast, 350, 10, 370},
                   Case{RotateMode::FastBeyond360, 0, 720, 720}, Case{RotateMode::LocalAxisAdd, 90, 360, 450},
                   Case{RotateMode::WorldAxisAdd, 90, -180, -90}}) {
        node->setLocalEulerAngles({0, 0, c.from});
        tween::rotate(node, {0, 0, c.to}, 0.5f, c.mode);
        seconds(0.5);
        EXPECT_FLOAT_EQ(node->localEulerAngles().z, c.end) << int(c.mode) << " " << c.from << " to " << c.to;
    }
}

TEST_F(Tweens, IntegerCountUpsAreExactAtBothEndsAndRounded) {
    std::int64_t coins = 0;
    std::vector<std::int64_t> seen;
    // The count is far above 2^24, beyond which a float no longer holds every whole number, so
    // going through float would miss these exact values.
    tween::to(
        node, [&] { return coins; },
        [&](std::int64_t v) {
            coins = v;
            seen.push_back(v);
        },
        std::int64_t{12'345'678'901'234}, 1.f)
        .ease(Ease::Linear);
    seconds(0.5);
    EXPECT_EQ(coins, 6'172'839'450'617); // half, rounded
    seconds(0.5);
    EXPECT_EQ(coins, 12'345'678'901'234);
    // Rounding must not make the count run backwards at any step.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(Tweens, ValueColourAndCurveEasing) {
    std::vector<float> seen;
    tween::value(node, 10.f, 20.f, 0.5f, [&](float v) { seen.push_back(v); }).ease(Ease::Linear);
    Color c = colors::white;
    tween::to(
        node, [&] { return c; }, [&](Color v) { c = v; }, colors::clear, 0.5f)
        .ease(Ease::Linear);
    // A curve that overshoots to 2 at the middle and settles on 1.
    linear(10, 0.5f).ease(AnimationCurve{{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    seconds(0.25);
    EXPECT_NEAR(seen.back(), 15, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_NEAR(c.r, 0.5f, 1e-4);
    // The curve gives 2 at half time, so the value is twice the way from 0 to 10; it must not be
    // clamped to the end value.
    EXPECT_NEAR(dial->value, 20, 1e-3);
    seconds(0.25);
    EXPECT_EQ(seen.back(), 20);
    EXPECT_EQ(c, colors::clear);
    EXPECT_NEAR(dial->value, 10, 1e-4);
}

TEST_F(Tweens, EasingsStartAtZeroAndEndAtOne) {
    // Goes through the easings by number. From InSine on they must stay in groups of three, in,
    // out and in-out, since the remainder of 2 below picks the in-out ones.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(evaluateEase(Ease(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(evaluateEase(Ease(e), 1), 1, 1e-6) << e;
        // In-out easings pass the middle at one half.
        if (e >= int(Ease::InSine) && (e - int(Ease::InSine)) % 3 == 2) {
            EXPECT_NEAR(evaluateEase(Ease(e), 0.5f), 0.5f, 1e-5) << e;
        }
    }
    // The Back easings leave the range on purpose: past 1 before an out ends, below 0 after an in
    // starts.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.f);
    // The first of the bounces touches the end value at 1 / 2.75 of the time.
    EXPECT_NEAR(evaluateEase(Ease::OutBounce, 1 / 2.75f), 1, 1e-5);
}

TEST_F(Tweens, KillByTargetAndById) {
    auto other = world.createRoot("Other");
    auto a = tween::scale(node, 2.f, 1).id("pulse");
    auto b = tween::move(node, {5, 0, 0}, 1);
    auto c = tween::scale(other, 2.f, 1).id("pulse");
    auto d = tween::scale(other, 2.f, 1);
    seconds(0.5);
    EXPECT_TRUE(tween::isTweening(node));
    // Completes both tweens on the node, so scale and position stand on their end values with half
    // the time still to go.
    EXPECT_EQ(tween::killAll(node, true), 2);
    EXPECT_EQ(node->localScale(), Vec3(2));
    EXPECT_EQ(node->localPosition(), Vec3(5, 0, 0));
    EXPECT_FALSE(tween::isTweening(node));
    // The tween on node had this id too but is already gone, so only the one on other counts. The
    // tween without an id plays on.
    EXPECT_EQ(tween::kill("pulse"), 1);
    EXPECT_FALSE(c.isActive());
    EXPECT_TRUE(d.isActive());
}

TEST_F(Tweens, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    Ref<Node> gone;
    auto t = linear(1, 0.05f).onUpdate([gone] { gone->setActive(true); });
    seconds(0.05);
    EXPECT_FLOAT_EQ(dial->value, 1);
    // 0.05 s is three steps, and the update callback fails once in each. The value still reaches
    // its end.
    testsupport::expectLoggedErrors(3);
    EXPECT_FALSE(t.isActive());
}

TEST_F(Tweens, TweensMadeInACallbackMoveFromTheNextStep) {
    Tween inner;
    // The outer tween has no length, so it completes in the first step and the inner one is made
    // in the middle of the tween phase. The inner one lasts exactly one step and would already be
    // finished if it moved in that same phase.
    linear(1, 0).onComplete([&] { inner = tween::scale(node, 2.f, 1.f / 60).ease(Ease::Linear); });
    steps(1);
    EXPECT_TRUE(inner.isActive());
    EXPECT_EQ(node->localScale(), Vec3(1));
    steps(1);
    EXPECT_EQ(node->localScale(), Vec3(2));
}

TEST_F(Tweens, PunchAndShakeEndWhereTheyBegan) {
    node->setLocalPosition({10, 20, 0});
    float peak = 0;
    tween::punchPosition(node, {0, 30, 0}, 0.5f, 4).onUpdate([&] {
        peak = std::max(peak, node->localPosition().y - 20);
    });
    tween::shakeScale(node, 0.5f, Vec3(0.2f), 20);
    // Both motions are halfway here, so the shaken scale should be off its rest value.
    seconds(0.25);
    EXPECT_NE(node->localScale(), Vec3(1));
    seconds(0.25);
    // The punch must get more than half of its 30 units away from rest, or ending where it began
    // would prove little.
    EXPECT_GT(peak, 15);
    // Compared exactly: the last step must put back the start values without leaving any rounding
    // behind.
    EXPECT_EQ(node->localPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(node->localScale(), Vec3(1));
}
