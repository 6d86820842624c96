/*
 * Checks coroutines run by a component: how each kind of wait counts time, how routines nest, and
 * what ends them. Walker's routines write to its log before and after their waits; the tests start
 * them with run(), advance steps and compare the log. Starting one already runs it to its first
 * wait, so the log can change before any step.
 */
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

class Walker : public Component {
public:
    std::vector<std::string> log;

    Routine waits(float seconds) {
        log.push_back("begin");
        co_await wait(seconds);
        log.push_back("after@" + std::to_string(time().frameCount));
    }
    Routine frames() {
        for (int i = 0; i < 3; ++i) {
            co_await nextFrame();
            log.push_back("frame");
        }
    }
    Routine realtime() {
        co_await waitRealtime(0.5f);
        log.push_back("real");
    }
    Routine inner(std::string tag) {
        log.push_back(tag + ".in");
        co_await wait(0.1f);
        log.push_back(tag + ".out");
    }
    Routine outer() {
        co_await inner("child");
        log.push_back("outer.done");
    }
    // stopRoutine() on the running routine does not cut it off on the spot. It goes on to its next
    // co_await and is not resumed, so "two" is written and "never" is not.
    Routine selfStopping() {
        log.push_back("one");
        co_await nextFrame();
        stopRoutine(self);
        log.push_back("two");
        co_await nextFrame();
        log.push_back("never");
    }
    // Using the empty Ref raises an error inside the resumed routine, past its first wait, so
    // run() has long returned.
    Routine failing() {
        co_await nextFrame();
        Ref<Node> none;
        none->setActive(true);
    }
    // Filled from what run() returns. That is early enough, as the routine reads it only after its
    // first nextFrame().
    RoutineId self;
};

class Routines : public EngineTest {
protected:
    Ref<Walker> walker = world.createRoot("Root")->add<Walker>();
};

} // namespace

TEST_F(Routines, RunToFirstWaitAtOnceAndAZeroWaitLastsOneFrame) {
    walker->run(walker->waits(0));
    EXPECT_EQ(walker->log, (std::vector<std::string>{"begin"}));
    steps(1);
    EXPECT_EQ(walker->log, (std::vector<std::string>{"begin", "after@1"}));
}

TEST_F(Routines, ScaledWaitsFreezeButFrameAndRealtimeWaitsGoOnAtTimeScaleZero) {
    world.setTimeScale(0);
    walker->run(walker->waits(0.5f));
    walker->run(walker->frames());
    walker->run(walker->realtime());
    seconds(1);
    EXPECT_EQ(walker->log, (std::vector<std::string>{"begin", "frame", "frame", "frame", "real"}));
    world.setTimeScale(1);
    seconds(0.5);
    // Finding "after@" at position 0 means the entry starts with it; the frame number is left
    // open.
    EXPECT_EQ(walker->log.back().rfind("after@", 0), 0u);
}

TEST_F(Routines, HalfSecondWaitEndsOnTheThirtiethStep) {
    walker->run(walker->waits(0.5f));
    steps(29);
    EXPECT_EQ(walker->log.size(), 1u);
    steps(1);
    EXPECT_EQ(walker->log.back(), "after@30");
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndFirst) {
    walker->run(walker->outer());
    // outer() itself has not written yet: it waits for inner(), which ran to its own wait within
    // the same run().
    EXPECT_EQ(walker->log, (std::vector<std::string>{"child.in"}));
    seconds(0.2);
    EXPECT_EQ(walker->log, (std::vector<std::string>{"child.in", "child.out", "outer.done"}));
}

TEST_F(Routines, EndOnDeactivationNotOnDisableAndMayStopThemselves) {
    walker->run(walker->frames());
    walker->setEnabled(false);
    steps(1);
    EXPECT_EQ(walker->log.size(), 1u) << "disabling the component does not stop its routines";
    walker->node()->setActive(false);
    // Switching the node back on does not revive the routine, although no step ran in between.
    walker->node()->setActive(true);
    steps(3);
    EXPECT_EQ(walker->log.size(), 1u) << "deactivating the node ends them";

    walker->log.clear();
    walker->self = walker->run(walker->selfStopping());
    steps(3);
    EXPECT_EQ(walker->log, (std::vector<std::string>{"one", "two"}));
}

TEST_F(Routines, FailureIsLoggedAndEndsOnlyThatRoutine) {
    walker->run(walker->failing());
    walker->run(walker->frames());
    steps(4);
    testsupport::expectLoggedErrors(1);
    // The three frames of the second routine are all there, although the first one failed beside
    // it.
    EXPECT_EQ(walker->log.size(), 3u);
}

TEST_F(Routines, FloatDelaysEndOnTheirOwnStep) {
    // 0.2f is a little more than 0.2: the wait must still end on step 12, not 13.
    walker->run(walker->waits(0.2f));
    steps(11);
    EXPECT_EQ(walker->log.size(), 1u);
    steps(1);
    EXPECT_EQ(walker->log.back(), "after@12");
}
