/*
 * Plays a small three-state controller on a node with a child called Glow and checks what reaches
 * the nodes: curve values, sprite names, events and state changes. The fixture wires everything
 * inside a build scope, so the animator wakes with its controller and listeners in place. Each
 * test then advances the world by steps of a sixtieth of a second and compares the sampled values
 * with times worked out by hand. Events and state ends share one list, which shows their order
 * too.
 */
#include "support/engine_fixture.h"

#include "engine/scene/animator.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

// Stands in for an image: the sprite binding below writes into it.
class FakeImage : public Component {
public:
    std::vector<std::string> shown;
};

// Idle loops over one second; Win lasts half a second at double speed and leaves by exit time;
// Outro waits for a bool. The sprite binding is registered under the name that Win's sprite track
// uses, and it expects a FakeImage on the track's node.
std::shared_ptr<AnimatorController> makeController() {
    AnimatorBindings::addSprite("test.sprite", [](Node& n, const std::string& sprite) {
        n.get<FakeImage>()->shown.push_back(sprite);
    });
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle{.name = "Idle", .length = 1, .loop = true};
    idle.floats.push_back({"", "localScale.x", AnimationCurve::linear(0, 1, 1, 2)});
    idle.events.push_back({0.5f, "half"});
    AnimatorState win{.name = "Win", .length = 0.5f, .loop = false, .speed = 2};
    win.floats.push_back({"Glow", "anchoredPosition.y", AnimationCurve::linear(0, 0, 0.5f, 100)});
    win.sprites.push_back({"Glow", "test.sprite", {{0, "win0"}, {0.25f, "win1"}}});
    win.events.push_back({0, "win start"});
    AnimatorState outro{.name = "Outro", .length = 0.5f};
    c->states = {idle, win, outro};
    c->transitions = {
        {.from = "", .to = "Win", .conditions = {{"Win", ConditionKind::Trigger}}},
        {.from = "Win", .to = "Outro", .hasExitTime = true, .exitTime = 1},
        {.from = "Outro", .to = "Idle", .conditions = {{"Done", ConditionKind::IfTrue}}},
    };
    return c;
}

class Animators : public EngineTest {
protected:
    // Members are initialised in the order they are declared: the child needs the node, and the
    // image needs the child.
    Ref<Node> node = world.createRoot("Machine");
    Ref<Node> glow = node->addChild("Glow");
    Ref<FakeImage> image = glow->add<FakeImage>();
    Ref<Animator> animator;
    std::vector<std::string> moments;

    void SetUp() override {
        EngineTest::SetUp();
        World::BuildScope scope(world);
        animator = node->add<Animator>();
        animator->controller = makeController();
        animator->onEvent.add([this](const std::string& e) { moments.push_back(e); });
        animator->onStateEnd.add([this](const std::string& s) { moments.push_back("end " + s); });
    }
};

} // namespace

TEST_F(Animators, LoopingStatesSampleTheirTracksAndRaiseEventsEachPass) {
    EXPECT_EQ(animator->currentState(), "Idle");
    seconds(0.25);
    EXPECT_NEAR(node->localScale().x, 1.25f, 1e-4);
    seconds(1);
    EXPECT_NEAR(node->localScale().x, 1.25f, 1e-4); // wrapped into the second pass
    // The normalized time keeps counting passes, while the curve is sampled at the fraction, 0.25.
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-4);
    EXPECT_EQ(moments, (std::vector<std::string>{"half", "end Idle"}));
    animator->speed = 2;
    seconds(0.25);
    // A quarter second at speed 2 adds 0.5, so the pass stands at 0.75.
    EXPECT_NEAR(node->localScale().x, 1.75f, 1e-4);
    world.setTimeScale(0);
    seconds(1);
    EXPECT_NEAR(node->localScale().x, 1.75f, 1e-4);
    animator->unscaled = true;
    // Real time ignores the zero scale but not the animator's speed: 3 / 60 * 2 = 0.1.
    steps(3);
    EXPECT_NEAR(node->localScale().x, 1.85f, 1e-3);
}

TEST_F(Animators, TriggersExitTimesAndBoolsDriveTransitions) {
    seconds(0.1);
    animator->setTrigger("Win");
    EXPECT_EQ(animator->currentState(), "Idle"); // never inside the call
    // The step that enters the state samples it at time 0, so the first sprite key and the event
    // at 0 both come at once.
    steps(1);
    EXPECT_EQ(animator->currentState(), "Win");
    EXPECT_EQ(image->shown, std::vector<std::string>{"win0"});
    EXPECT_EQ(moments, std::vector<std::string>{"win start"});
    // The state plays at twice its speed: its half-second ends after a quarter.
    steps(6);
    EXPECT_NEAR(glow->anchoredPosition().y, 40, 1e-3);
    EXPECT_EQ(image->shown, std::vector<std::string>{"win0"});
    // Eight steps make 8 / 60 * 2 = 0.267, just past the second sprite key at 0.25.
    steps(2);
    EXPECT_EQ(image->shown, (std::vector<std::string>{"win0", "win1"}));
    steps(7);
    EXPECT_EQ(animator->currentState(), "Outro");
    // The last sample is written before the state is left, so the curve reaches its end value.
    EXPECT_FLOAT_EQ(glow->anchoredPosition().y, 100);
    // No "end Idle" here: the trigger cut Idle short, and only reaching the end of a state counts.
    EXPECT_EQ(moments, (std::vector<std::string>{"win start", "end Win"}));
    EXPECT_FALSE(animator->getBool("Win")); // the trigger was consumed
    seconds(1);
    EXPECT_EQ(animator->currentState(), "Outro");
    animator->setBool("Done", true);
    steps(1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Animators, PlayTimedCallbacksAndResetOnDeactivation) {
    int callbacks = 0;
    animator->addTimedCallback("Outro", 0.5f, [&] { ++callbacks; });
    animator->play("Outro");
    steps(1);
    EXPECT_EQ(animator->currentState(), "Outro");
    seconds(0.5);
    EXPECT_EQ(callbacks, 1);
    animator->setBool("Done", false);
    animator->setFloat("Speed", 3);
    // Deactivation resets the state, its time and the parameters at once, without a step.
    node->setActive(false);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0);
    EXPECT_EQ(animator->getFloat("Speed"), 0);
    seconds(0.5);
    node->setActive(true);
    seconds(0.25);
    // Only the quarter second after reactivation counts, not the half second spent inactive.
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4);

    animator->play("Nowhere"); // a warning, not an error
    steps(1);
    EXPECT_EQ(animator->currentState(), "Idle");
}
