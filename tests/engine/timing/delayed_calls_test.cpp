/*
 * Checks calls that a component schedules by name with invoke and invokeRepeating. Each test
 * schedules on one Caller, advances game time in fixed steps and looks at what was noted or
 * counted. Between them they cover order, repeat rate, cancelling, time scale and the end of the
 * component.
 */
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

class Caller : public Component {
public:
    std::vector<std::string> calls;
    void note(std::string what) { calls.push_back(std::move(what)); }
    void Tick() { note("tick@" + std::to_string(time().frameCount)); }
};

class DelayedCallsTest : public EngineTest {
protected:
    // Can use world here because the base fixture is constructed before this member.
    Ref<Caller> caller = world.createRoot("Root")->add<Caller>();
};

} // namespace

TEST_F(DelayedCallsTest, NeverRunsInsideTheSchedulingCallAndOrdersByDueThenScheduling) {
    caller->invoke("late", 0.1f, [this] { caller->note("late"); });
    caller->invoke("b", 0.05f, [this] { caller->note("b"); });
    // Due together with "b", so the order of scheduling decides between them.
    caller->invoke("c", 0.05f, [this] { caller->note("c"); });
    caller->invoke("now", 0.f, [this] { caller->note("now"); });
    EXPECT_TRUE(caller->calls.empty());
    seconds(0.2);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"now", "b", "c", "late"}));
}

TEST_F(DelayedCallsTest, RepeatsDoNotDriftAndStackByName) {
    // The first call comes with no delay and fifty more follow at 0.02 to 1.0 s, which makes 51.
    caller->invokeRepeating("Tick", 0.f, 0.02f, &Caller::Tick);
    seconds(1.0);
    // 0.02 s ticks on 1/60 s steps: 50 ticks a second, never more than one a step.
    EXPECT_EQ(caller->calls.size(), 51u);
    caller->cancelInvoke("Tick");
    caller->calls.clear();
    caller->invoke("x", 0.1f, [this] { caller->note("x1"); });
    // A second call under the same name is added to the first and does not replace it.
    caller->invoke("x", 0.1f, [this] { caller->note("x2"); });
    EXPECT_TRUE(caller->isInvoking("x"));
    seconds(0.2);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"x1", "x2"}));
    EXPECT_FALSE(caller->isInvoking("x"));
}

TEST_F(DelayedCallsTest, GoOnWhileInactiveFreezeAtTimeScaleZeroAndDieWithTheComponent) {
    caller->invoke("a", 0.1f, [this] { caller->note("a"); });
    caller->node()->setActive(false);
    world.setTimeScale(0);
    seconds(1);
    EXPECT_TRUE(caller->calls.empty());
    world.setTimeScale(1);
    seconds(0.2);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"a"}));

    // A local flag, because the caller and its list do not outlive destroy().
    bool ran = false;
    caller->invoke("b", 0.1f, [&] { ran = true; });
    destroy(caller);
    seconds(0.3);
    EXPECT_FALSE(ran);
}

TEST_F(DelayedCallsTest, CancelByNameOrWholeComponent) {
    caller->invoke("a", 0.1f, [this] { caller->note("a"); });
    caller->invoke("b", 0.1f, [this] { caller->note("b"); });
    caller->cancelInvoke("a");
    seconds(0.2);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"b"}));
    caller->invoke("c", 0.1f, [this] { caller->note("c"); });
    caller->invokeRepeating("d", 0.1f, 0.1f, [this] { caller->note("d"); });
    // Without a name it drops one-shot and repeating calls alike, so the "b" from before stays the
    // only entry.
    caller->cancelInvoke();
    seconds(0.5);
    EXPECT_EQ(caller->calls.size(), 1u);
}

TEST_F(DelayedCallsTest, RepeatsFasterThanAStepKeepTheirRate) {
    int calls = 0;
    // At 60 steps a second, 200 calls need more than three a step, so several must run within one
    // step.
    caller->invokeRepeating("fast", 0.005f, 0.005f, [&] { ++calls; });
    seconds(1.0);
    EXPECT_NEAR(calls, 200, 1);
    caller->cancelInvoke();
    calls = 0;
    // One second now holds four of game time: 4 / 0.05 = 80 calls.
    world.setTimeScale(4);
    caller->invokeRepeating("quick", 0.05f, 0.05f, [&] { ++calls; });
    seconds(1.0);
    EXPECT_NEAR(calls, 80, 1) << "four seconds of game time";
}
