/*
 * Drives a plan of timed actions and a single pending step against a test world, and checks what
 * ran and when. The actions come from note(), which appends a name and the world's scaled time to
 * a shared log. The tests then advance the world and compare the log with the expected order and
 * gaps.
 */
#include "support/engine_fixture.h"

#include "toolkit/flow/flow_step_ops.h"
#include "toolkit/flow/run_plan.h"

#include <string>
#include <vector>

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class Host : public Component {};

class StepFlows : public EngineTest {
protected:
    Ref<Host> host = world.createRoot("Host")->add<Host>();
    std::vector<std::pair<std::string, double>> log;

    std::function<void()> note(std::string what) {
        // The name is copied into the action, but the log is reached through the fixture, so an
        // action must not outlive the test.
        return [this, what] { log.emplace_back(what, world.time().scaledTime); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [name, _] : log)
            out.push_back(name);
        return out;
    }
};

} // namespace

TEST_F(StepFlows, APlanRunsEachActionAfterItsWait) {
    RunPlan plan;
    plan.Builder(host, 1).Start({note("show"), note("hide"), note("show"), note("hide")},
                                {0, 0.2f, 0.2f, 0.2f});
    ASSERT_EQ(log.size(), 1u); // the first action has no wait: it runs at once
    seconds(1);
    ASSERT_EQ(names(), (std::vector<std::string>{"show", "hide", "show", "hide"}));
    // Waits end on the first step at or after their time.
    EXPECT_NEAR(log[1].second - log[0].second, 0.2, 0.02);
    // Three waits of 0.2 s add up, and so does their lateness, hence three times the tolerance
    // used for one.
    EXPECT_NEAR(log[3].second - log[0].second, 0.6, 0.06);
}

TEST_F(StepFlows, PassCountsAndStoppingMidway) {
    struct Case {
        int loop;
        std::size_t actions;
    };
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 4}}) {
        SCOPED_TRACE(c.loop);
        log.clear();
        RunPlan plan;
        plan.Builder(host, c.loop).Start({note("a"), note("b")}, {0.1f, 0.1f});
        seconds(1);
        EXPECT_EQ(log.size(), c.actions);
    }
    log.clear();
    RunPlan endless;
    endless.Builder(host, -1).Start({note("on"), note("off")}, {0.1f, 0.1f});
    // Entries fall near 0.1, 0.2 and 0.3 s, so stopping at 0.35 s leaves three and cuts off the
    // one due near 0.4 s.
    seconds(0.35);
    endless.Stop();
    std::size_t seen = log.size();
    EXPECT_EQ(seen, 3u);
    seconds(1);
    EXPECT_EQ(log.size(), seen);
}

TEST_F(StepFlows, AShorterWaitListRunsLaterActionsAtOnce) {
    RunPlan plan;
    plan.Builder(host, 1).Start({note("a"), note("b"), note("c")}, {0.2f});
    seconds(0.25);
    ASSERT_EQ(log.size(), 3u);
    // Actions without a wait of their own run in the same step as the one before, so their times
    // are equal.
    EXPECT_DOUBLE_EQ(log[1].second, log[2].second);
}

TEST_F(StepFlows, ExecNowRunsThePendingStepOnceAndCancelKeepsTheRecord) {
    FlowStepOps steps_;
    steps_.setMonoCtx(host);
    steps_.ExecNow(); // nothing pending: nothing happens
    EXPECT_TRUE(log.empty());

    steps_.NextStep(note("draw"), 0.5f);
    EXPECT_FALSE(steps_.IsEmpty());
    steps_.ExecNow();
    EXPECT_EQ(names(), std::vector<std::string>{"draw"});
    EXPECT_TRUE(steps_.IsEmpty());
    // Runs past the original 0.5 s wait: a timer left alive by ExecNow would log "draw" twice.
    seconds(1);
    EXPECT_EQ(log.size(), 1u);

    steps_.NextStep(note("next"), 0.5f);
    steps_.Cancel();
    // Cancel ends the wait but keeps the action, which is why ExecNow can still run it below.
    EXPECT_FALSE(steps_.IsEmpty());
    seconds(1);
    EXPECT_EQ(log.size(), 1u);
    steps_.ExecNow();
    EXPECT_EQ(names(), (std::vector<std::string>{"draw", "next"}));
}

TEST_F(StepFlows, ChainedStepsKeepTheirRecord) {
    FlowStepOps chain;
    chain.setMonoCtx(host);
    chain.NextStep(
        [&] {
            note("first")();
            chain.NextStep(note("second"), 0.2f);
        },
        0.2f);
    seconds(0.3);
    // "first" ran near 0.2 s and stored "second" from inside itself. Clearing the record after an
    // action returns would lose that new step.
    EXPECT_FALSE(chain.IsEmpty());
    seconds(0.2);
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(chain.IsEmpty());
}
