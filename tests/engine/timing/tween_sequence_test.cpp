/*
 * Checks sequences, which put tweens, intervals and callbacks on one timeline and drive them as a
 * single tween, and the paths a node can be moved along. Most tests build a sequence on the
 * fixture's node, step to chosen times, and compare the node's scale or position and the list of
 * callbacks with values worked out from the timeline. Linear easing keeps those values simple
 * fractions.
 */
#include "support/engine_fixture.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/timing/tween_path.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

class Sequences : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Root");
    std::vector<std::string> calls;
    using Calls = std::vector<std::string>;

    // The returned function holds a pointer to the fixture and writes to its list when called, not
    // when made.
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    Tween scaleX(float end, float seconds) {
        return tween::to(
                   node, [n = node] { return n->localScale().x; },
                   [n = node](float x) {
                       n->setLocalScale({x, 1, 1});
                   },
                   end, seconds)
            .ease(Ease::Linear);
    }
    float x() const { return node->localScale().x; }
};

} // namespace

TEST_F(Sequences, PlayInOrderJoinRunsInParallelAndCallbacksFireOnTheWay) {
    auto seq = tween::sequence(node);
    // On the timeline, x moves from 0 to 0.5 s, and y, joined to it, from 0 to 0.25 s. The
    // interval lasts until 0.75 s and the scale runs from there to 1.25 s. The callback at 0.1 s
    // is inserted last but fires in its place by time.
    seq.appendCallback(note("begin"))
        .append(tween::anchorPosX(node, 100, 0.5f).ease(Ease::Linear).onComplete(note("moved")))
        .join(tween::anchorPosY(node, 50, 0.25f).ease(Ease::Linear).onComplete(note("raised")))
        .appendInterval(0.25f)
        .appendCallback(note("after interval"))
        .append(scaleX(2, 0.5f).onStart(note("scale start")))
        .insertCallback(0.1f, note("at 0.1"));
    seq.onComplete(note("done"));
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    EXPECT_TRUE(calls.empty());

    seconds(0.25);
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(node->anchoredPosition().y, 50, 1e-3);
    EXPECT_EQ(calls, (Calls{"begin", "at 0.1", "raised"}));
    seconds(0.5);
    EXPECT_EQ(x(), 1); // the interval holds the scale back
    seconds(0.25);
    EXPECT_NEAR(x(), 1.5f, 1e-3);
    seconds(0.25);
    EXPECT_EQ(calls, (Calls{"begin", "at 0.1", "raised", "moved", "after interval", "scale start", "done"}));
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(Sequences, PrependAndInsertPlaceTweensOnTheTimeline) {
    auto seq = tween::sequence(node);
    // Each prepend shifts what is already there. The scale starts at 0, moves to 0.5 s behind the
    // x tween and to 1 s behind the interval, which puts x at 0.5 to 1 s. The y tween goes to 0.25
    // s without shifting anything.
    seq.append(scaleX(2, 0.5f));
    seq.prepend(tween::anchorPosX(node, 10, 0.5f).ease(Ease::Linear));
    seq.prependInterval(0.5f);
    seq.insert(0.25f, tween::anchorPosY(node, 10, 0.25f).ease(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
    seconds(0.5);
    EXPECT_NEAR(node->anchoredPosition().x, 0, 1e-4);
    EXPECT_EQ(node->anchoredPosition().y, 10);
    seconds(0.5);
    EXPECT_EQ(node->anchoredPosition(), Vec2(10, 10));
    EXPECT_EQ(x(), 1);
    seconds(0.5);
    EXPECT_EQ(x(), 2);
}

TEST_F(Sequences, RestartLoopsRewindChildrenAndYoyoPlaysBackwards) {
    // Up to 1.2, down to 1.0, then back to where it was over an interval: the pulse of a gift box.
    node->setLocalScale(0.5f);
    auto seq = tween::sequence(node);
    seq.append(tween::scale(node, 1.2f, 0.2f))
        .append(tween::scale(node, 1.f, 0.2f))
        .append(tween::scale(node, 0.5f, 0.5f));
    seq.loops(3);
    int steps = 0;
    seq.onStepComplete([&] { ++steps; });
    // One pass lasts 0.2 + 0.2 + 0.5 = 0.9 s, so this ends exactly on the first loop.
    seconds(0.9);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.5f);
    seconds(0.2); // into the second pass, rising again from the start
    EXPECT_FLOAT_EQ(node->localScale().x, 1.2f);
    // Completing jumps to the end of the last pass, which is 0.5 again. The loops skipped this way
    // do not report a step, so the count stays at 1.
    seq.kill(true);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.5f);
    EXPECT_EQ(steps, 1);

    node->setLocalScale(1.f);
    auto yoyo = tween::sequence(node);
    yoyo.append(scaleX(2, 0.5f)).append(scaleX(3, 0.5f)).appendCallback(note("end"));
    yoyo.loops(2, LoopType::Yoyo);
    // A pass lasts 1 s, so this is 0.25 s into the way back: halfway through the second tween,
    // between 3 and 2.
    seconds(1.25);
    EXPECT_NEAR(x(), 2.5f, 1e-3);
    seconds(0.5);
    EXPECT_NEAR(x(), 1.5f, 1e-3);
    seconds(0.25);
    EXPECT_FLOAT_EQ(x(), 1);
    // The callback fires on the way forward and is not repeated when the timeline turns round.
    EXPECT_EQ(calls, Calls{"end"});
}

TEST_F(Sequences, EndlessSequencesKeepStillOnACompletingKillAndChildrenDieWithTheirTargets) {
    auto child = world.createRoot("Child");
    auto seq = tween::sequence(node);
    seq.append(tween::scale(child, 2.f, 0.5f).onKill(note("child kill")))
        .append(scaleX(3, 0.5f))
        .appendCallback(note("pass"));
    seq.loops(-1).onKill(note("kill"));
    seconds(0.25);
    // The tween on the child goes without its kill callback, but its half second stays on the
    // timeline: the first pass still ends at 1 s, the only "pass" by 1.75 s.
    destroy(child);
    seconds(1.5);
    EXPECT_EQ(calls, (Calls{"pass"}));
    EXPECT_TRUE(seq.isActive());
    float before = x();
    // An endless sequence has no end to jump to, so the scale stays put and only the kill is
    // reported.
    seq.kill(true);
    EXPECT_EQ(x(), before);
    EXPECT_EQ(calls, (Calls{"pass", "kill"}));

    // A sequence dies silently with its owner, and the tweens in it with it.
    auto again = tween::sequence(node);
    auto inner = scaleX(5, 1).onKill(note("inner kill"));
    again.append(inner).onKill(note("again kill"));
    destroy(node);
    seconds(0.5);
    EXPECT_FALSE(again.isActive());
    EXPECT_FALSE(inner.isActive());
    // Still the two entries from before: neither of the new kill callbacks ran.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Sequences, ChildrenAreOwnedAndTheTimelineIsFixedOnceItPlays) {
    auto seq = tween::sequence(node);
    auto child = scaleX(2, 1);
    seq.append(child);
    child.kill(); // a child is controlled through its sequence
    EXPECT_TRUE(child.isActive());
    auto playing = scaleX(4, 1);
    seconds(0.5);
    seq.append(playing); // ignored with a warning: the sequence has started
    EXPECT_FLOAT_EQ(seq.duration(), 1);
    // The refused tween stays a tween of its own and is untouched by the kill of the sequence
    // below.
    EXPECT_TRUE(playing.isActive());
    seq.kill();
    EXPECT_FALSE(child.isActive());
}

TEST_F(Sequences, APathPassesThroughItsWaypointsAtEvenSpeed) {
    node->setLocalPosition({0, 0, 0});
    std::vector<Vec3> waypoints{{100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        // Needed for the second type, since the tween starts from where the node stands and the
        // first one left it on the last waypoint.
        node->setLocalPosition({0, 0, 0});
        PathShape shape({{0, 0, 0}, waypoints[0], waypoints[1], waypoints[2]}, type, false);
        std::vector<float> nearest(3, 1e9f);
        // The callback refers to nearest, which lives for one turn of the loop; the second played
        // below finishes the tween before that ends.
        tween::path(node, waypoints, 1.f, {.type = type, .orient = true}).ease(Ease::Linear).onUpdate([&] {
            for (std::size_t i = 0; i < 3; ++i)
                nearest[i] = std::min(nearest[i], glm::length(node->localPosition() - waypoints[i]));
        });
        seconds(1);
        EXPECT_EQ(node->localPosition(), waypoints[2]);
        // Each step covers about a sixtieth of the length, so the path passes within that of each point.
        for (float d : nearest)
            EXPECT_LT(d, shape.length() / 60 + 1e-3f) << int(type);
        // Heading left at the end.
        EXPECT_NEAR(std::cos(glm::radians(node->localEulerAngles().z)), -1, 1e-2) << int(type);
    }
    PathShape square({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, PathType::Linear, false);
    EXPECT_FLOAT_EQ(square.length(), 200);
    EXPECT_EQ(square.pointAt(0.5f), Vec3(100, 0, 0));
    // Three quarters of 200 is 150: the first leg of 100 and half of the second.
    EXPECT_EQ(square.pointAt(0.75f), Vec3(100, 50, 0));
}
