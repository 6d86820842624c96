/*
 * Runs pulses on one float property of a material and checks their shape from a recorded trace of
 * the values. A pulse is advanced by a repeated call every 0.02 s, so a leg of 0.25 s takes 13
 * ticks and one of 0.1 s takes 5. The trace component samples the property once a step, and the
 * tests count its entries or the arrivals at a given value, while a shared counter shows how often
 * the completion ran. Tests that run several cases reset material, trace and counter together
 * before each case. The last test drives the same kind of pulse through the controller that
 * repeats it.
 */
#include "support/engine_fixture.h"

#include "toolkit/animation/material_property_animation.h"
#include "toolkit/animation/material_property_animation_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using testsupport::EngineTest;
using toolkit::MaterialPropertyAnimation;
using toolkit::MaterialPropertyAnimationController;

namespace {

// Notes every new value of one material property, once a step after the delayed calls ran.
class PropertyTrace : public Component {
public:
    MaterialPtr material;
    std::string property;
    std::vector<float> values;

protected:
    // Equal neighbours are merged, so the list counts changes and not steps. A step of about 0.017
    // s is shorter than the 0.02 s tick, so two ticks do not fall into one sample.
    void onLateUpdate() override {
        float v = material->getFloat(property);
        if (values.empty() || values.back() != v) values.push_back(v);
    }
};

// Member order matters: tile has to exist before pulse and trace are added to it.
class MaterialPulse : public EngineTest {
protected:
    Ref<Node> tile = world.createRoot("Tile");
    Ref<MaterialPropertyAnimation> pulse = tile->add<MaterialPropertyAnimation>();
    MaterialPtr material = std::make_shared<Material>("brightness");
    Ref<PropertyTrace> trace = tile->add<PropertyTrace>();
    int completions = 0;

    // The trace reads its material with no null check, so it must be filled in before the first
    // step runs. The starting value is stored as entry 0, which makes entry n the value after tick
    // n.
    void SetUp() override {
        EngineTest::SetUp();
        trace->material = material;
        trace->property = "_Brightness";
        trace->values.push_back(material->getFloat("_Brightness"));
    }
    // The callable keeps a pointer to the fixture, so it may be used only while the test is alive.
    std::function<void()> counted() {
        return [this] { ++completions; };
    }
    // Counts recorded values within 1e-5 of the given one. A leg that passes the value between two
    // ticks adds nothing, so this counts legs that end there.
    int arrivalsAt(float value) const {
        return int(std::count_if(trace->values.begin(), trace->values.end(),
                                 [value](float v) { return std::abs(v - value) < 1e-5f; }));
    }
};

} // namespace

// Entry 0 is the start, entries 1 to 13 climb and 14 to 26 fall, which gives 27 values. Both legs
// take 0.52 s, so one second covers the pulse with time to spare.
TEST_F(MaterialPulse, ThirteenTicksEachWayEndingOnTheOriginOrTheMinimum) {
    struct Case {
        bool reset;
        float end;
    };
    for (Case c : {Case{true, 1.f}, Case{false, 0.8f}}) {
        SCOPED_TRACE(c.reset);
        material->setFloat("_Brightness", 1);
        // Cleared together with the material, or the jump back to 1 would be recorded as an extra
        // value and shift the indices below.
        trace->values = {1};
        completions = 0;
        pulse->AnimationFloatProperty(material, "_Brightness", 2.5f, 0.8f, 0.25f, 1, counted(), 0, c.reset,
                                      1);
        seconds(1);
        auto& v = trace->values;
        ASSERT_EQ(v.size(), 1u + 13 + 13);
        EXPECT_FLOAT_EQ(v[13], 2.5f);     // the 13th tick reaches the top
        EXPECT_LT(v[12], 2.5f);           // and not before
        EXPECT_FLOAT_EQ(v.back(), c.end); // 13 ticks down
        // Guards against overshoot: with reset on, the fall must stop at 1 and never dip towards
        // 0.8 first.
        EXPECT_GE(*std::min_element(v.begin(), v.end()), c.end - 1e-5f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(pulse->isInvoking("onFloatUpdate"));
    }
}

// Three legs instead of two: 2.5 down to 0.8, up to 2.5, then down to 1. The pulse ends on 1
// although the material stood at 2.5 when it was started.
TEST_F(MaterialPulse, AValueAlreadyAtTheTopFallsFirst) {
    material->setFloat("_Brightness", 2.5f);
    trace->values = {2.5f};
    pulse->AnimationFloatProperty(material, "_Brightness", 2.5f, 0.8f, 0.25f, 1, counted(), 0, true, 1);
    seconds(0.1);
    EXPECT_LT(trace->values.back(), 2.5f);
    seconds(1.5);
    EXPECT_FLOAT_EQ(trace->values.back(), 1.f);
    EXPECT_EQ(arrivalsAt(0.8f), 1); // one fall to the minimum, then one rise and the last fall to 1
    EXPECT_EQ(completions, 1);
}

// The completion runs after the ticks stopped and the final value is written, so a pulse started
// from it plays (the big-win title starts its second pulse that way).
TEST_F(MaterialPulse, APulseStartedFromTheCompletionPlays) {
    float seenAtCompletion = -1;
    pulse->AnimationFloatProperty(
        material, "_Brightness", 2.5f, 0.8f, 0.1f, 1,
        [this, &seenAtCompletion] {
            // Reads 1 and not a value one tick short, which shows that the final write comes
            // before the callback.
            seenAtCompletion = material->getFloat("_Brightness");
            pulse->AnimationFloatProperty(material, "_Brightness", 3.f, 0.5f, 0.1f, 1, counted(), 0, false,
                                          1);
        },
        0, true, 1);
    seconds(1);
    EXPECT_FLOAT_EQ(seenAtCompletion, 1.f);
    EXPECT_EQ(arrivalsAt(3.f), 1);
    EXPECT_FLOAT_EQ(trace->values.back(), 0.5f);
    EXPECT_EQ(completions, 1);
}

// One animation at a time: a restart replaces the running tick series instead of adding a second.
TEST_F(MaterialPulse, ARestartKeepsOneTickSeries) {
    pulse->AnimationFloatProperty(material, "_Brightness", 2.5f, 0.8f, 0.25f, 1, counted(), 0, true, 1);
    seconds(0.1);
    // Puts the value back to the bottom so that the second climb needs its full 13 ticks;
    // otherwise it would start part of the way up.
    material->setFloat("_Brightness", 1);
    pulse->AnimationFloatProperty(material, "_Brightness", 2.5f, 0.8f, 0.25f, 1, counted(), 0, true, 1);
    // The 13 ticks up take 0.26 s; a second series beside the first would take half of that.
    int stepsToTop = 0;
    // The cap of 60 steps ends the loop if the top is never reached, so a stalled pulse fails the
    // checks below instead of hanging. The expected 0.26 s is about 16 steps at 60 a second.
    while (material->getFloat("_Brightness") < 2.5f && stepsToTop < 60) {
        steps(1);
        ++stepsToTop;
    }
    EXPECT_GE(stepsToTop, 15);
    EXPECT_LE(stepsToTop, 17);
    seconds(1);
    EXPECT_EQ(completions, 1);
}

// The cycles come to (loops + 1) / 2 rounded down: 1 and 2 give 1, 3 gives 2, 5 gives 3. A cycle
// goes 1, 2.5, 0.9, 1, so it reaches the top and the minimum once.
TEST_F(MaterialPulse, IntervalCyclesCountBothTops) {
    struct Case {
        int loops, cycles;
    };
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.loops);
        material->setFloat("_Brightness", 1);
        trace->values = {1};
        completions = 0;
        pulse->AnimationFloatPropertyWithInterval(material, "_Brightness", 2.5f, 0.9f, 0.1f, c.loops, 0.3f,
                                                  counted(), 0);
        // Long enough for the slowest case: three cycles of 0.3 s and two pauses of 0.3 s make 1.5
        // s.
        seconds(4);
        EXPECT_EQ(arrivalsAt(2.5f), c.cycles);
        EXPECT_EQ(arrivalsAt(0.9f), c.cycles);
        EXPECT_FLOAT_EQ(trace->values.back(), 1.f);
        EXPECT_EQ(completions, 1);
    }
}

// The cycle ends near 0.3 s and the pause near 1.3 s. The readings at 0.5 and 1.0 s lie inside the
// pause, the one at 1.4 s in the second climb.
TEST_F(MaterialPulse, IntervalPausesBetweenCycles) {
    pulse->AnimationFloatPropertyWithInterval(material, "_Brightness", 2.5f, 0.9f, 0.1f, 3, 1.f, counted(),
                                              0);
    seconds(0.5); // one cycle: three legs of five ticks
    float rest = material->getFloat("_Brightness");
    EXPECT_FLOAT_EQ(rest, 1.f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(material->getFloat("_Brightness"), 1.f); // still pausing
    seconds(0.4);
    EXPECT_GT(material->getFloat("_Brightness"), 1.f);
}

TEST_F(MaterialPulse, TheVariantThatEndsAtZero) {
    material->setFloat("_maskTint", 0);
    // SetUp pointed the trace at _Brightness, so both the property and the stored values are
    // replaced before any step samples them.
    trace->property = "_maskTint";
    trace->values = {0};
    pulse->AnimationFloatProperty2(material, "_maskTint", 0.6f, 0.2f, 0.2f, 1, counted(), 0.05f);
    seconds(1);
    EXPECT_EQ(arrivalsAt(0.6f), 1);
    EXPECT_FLOAT_EQ(trace->values.back(), 0.f);
    EXPECT_EQ(arrivalsAt(0.2f), 0); // the last fall goes to 0, not to the minimum
    EXPECT_EQ(completions, 1);
}

// Ticks follow scaled time, so a full second at scale 0 changes nothing. Cancelling also drops the
// completion: the counter stays at 0 although the pulse had begun.
TEST_F(MaterialPulse, FreezesAtTimeScaleZeroAndStopsWhenCancelled) {
    pulse->AnimationFloatProperty(material, "_Brightness", 2.5f, 0.8f, 0.25f, 1, counted(), 0, true, 1);
    seconds(0.1);
    float held = material->getFloat("_Brightness");
    world.setTimeScale(0);
    seconds(1);
    EXPECT_FLOAT_EQ(material->getFloat("_Brightness"), held);
    world.setTimeScale(1);
    pulse->cancelInvoke();
    seconds(1);
    EXPECT_FLOAT_EQ(material->getFloat("_Brightness"), held);
    EXPECT_EQ(completions, 0);
}

TEST_F(MaterialPulse, ControllerRepeatsItsSettingAndForgetsRunsWhenDisabled) {
    auto controller = tile->add<MaterialPropertyAnimationController>();
    controller->isLoop = true;
    controller->loops = 2;
    controller->interval = 1;
    // Filled by position, so a change in the order of the setting's fields would silently move
    // these values. The numbers are top 2, minimum 0.5 and 0.1 s a leg.
    controller->animationSetting = {material, "_Brightness", 2.f, 0.5f, 0.1f, 1, counted(), 0};
    // Set after add() and still honoured, because the start comes with the first step.
    controller->playOnStart = true;
    seconds(3.5);
    EXPECT_EQ(controller->currentLoop, 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(arrivalsAt(2.f), 2);
    EXPECT_FALSE(controller->isInvoking("PlayAnimation"));
    EXPECT_FLOAT_EQ(material->getFloat("_Brightness"), 1.f); // ends on the origin value 1

    // With looping off, enabling again gives exactly one more run, which takes the counter from 2
    // to 3. Disabling alone has already put currentLoop back to 0.
    controller->isLoop = false;
    controller->playOnEnable = true;
    controller->setEnabled(false);
    EXPECT_EQ(controller->currentLoop, 0);
    controller->setEnabled(true);
    seconds(1);
    EXPECT_EQ(completions, 3);
}
