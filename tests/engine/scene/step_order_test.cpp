/*
 * Pins down the order in which a world step runs its phases and component hooks, mostly by letting
 * systems, components and routines append words to one file-wide journal. The StepOrder fixture
 * empties that journal before each of its tests, and tests clear it again once their setup steps
 * are done. Other tests cover tags and cloning, polled pointer state, the random generator, a
 * system that holds the game, and which world is current when two are alive.
 */
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

// Shared by systems and components alike, so the sequence of words is the order across all of
// them. It outlives a single test.
std::vector<std::string> journal;

class PhaseRecorder : public System {
public:
    explicit PhaseRecorder(World&) {}
    void step(StepPhase phase) override {
        // Indexed by the numeric value of the phase, so the names must keep the order of
        // StepPhase, and a new phase needs its name at the matching index.
        static const char* names[] = {"input", "triggers", "tweens", "commit"};
        journal.push_back(names[int(phase)]);
    }
};

// Writes a word for each hook it receives. onStart also schedules a zero-delay call and starts a
// routine, so one probe shows where both of these fall within a step.
class StepProbe : public Component {
public:
    bool late = false;
    void onStart() override {
        journal.push_back("start");
        invoke("call", 0, [] { journal.push_back("delayed"); });
        // The routine runs to its nextFrame() at once without writing anything, so "routine" first
        // appears in the second step, after that step's "update".
        run(routine());
    }
    void onUpdate() override { journal.push_back("update"); }
    void onLateUpdate() override { journal.push_back("late"); }
    void onDestroy() override {
        // Tells a node destroyed on its own from one that goes down with its scene or with the
        // world.
        journal.push_back(world().sceneUnloading() ? "destroy(unloading)" : "destroy");
    }
    void onApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { journal.push_back("quit"); }
    Routine routine() {
        co_await nextFrame();
        journal.push_back("routine");
    }
};

// Only one of the two step hooks, the other left to its default.
class LateOnly : public Component {
public:
    void onLateUpdate() override { journal.push_back("late"); }
};
class UpdateOnly : public Component {
public:
    void onUpdate() override { journal.push_back("update"); }
};
// Has no hook of its own; the step must find the one it inherits.
class UpdateInherited : public UpdateOnly {};

class StepOrder : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

} // namespace

TEST_F(StepOrder, PhasesRunInTheContractsOrder) {
    world.system<PhaseRecorder>();
    world.createRoot("Probe")->add<StepProbe>();
    steps(2);
    // A call scheduled at start for "now" waits for the step's delayed-call phase, not the next step.
    std::vector<std::string> expected = {"input",  "start",   "triggers", "update", "delayed",
                                         "tweens", "late",    "commit",   "input",  "triggers",
                                         "update", "routine", "tweens",   "late",   "commit"};
    EXPECT_EQ(journal, expected);
}

TEST_F(StepOrder, AComponentWithOneStepHookGetsItEveryStep) {
    auto root = world.createRoot("Probe");
    root->add<LateOnly>();
    root->add<UpdateInherited>();
    steps(3);
    // LateOnly was added first, yet "update" leads: the phase decides the order before the order
    // of adding does.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "update", "late", "update", "late"}));
}

TEST_F(StepOrder, ShutdownNoticesThenTearsDownScenesThenCommits) {
    world.registerScene("Main", [](World& w) { w.createRoot("Probe")->add<StepProbe>(); });
    world.loadSceneNow("Main");
    auto root = world.createRoot("MonoSingletionRoot");
    // Keeps this root out of the scene's teardown on a load, so shutdown has to deal with one
    // probe in a scene and one outside it.
    world.dontDestroyOnLoad(*root);
    root->add<StepProbe>();
    world.system<PhaseRecorder>();
    steps(1);
    journal.clear();
    world.shutdown();
    // Both probes get one notice before either gets the next. Both then see sceneUnloading() as
    // true, and commit is the one phase that still runs.
    std::vector<std::string> expected = {
        "pause", "pause", "quit", "quit", "destroy(unloading)", "destroy(unloading)", "commit"};
    EXPECT_EQ(journal, expected);
}

TEST_F(StepOrder, ScenesAskWhetherTheyAreUnloading) {
    world.registerScene("A", [](World& w) { w.createRoot("Probe")->add<StepProbe>(); });
    world.loadSceneNow("A");
    auto probe = world.find("Probe");
    probe->destroy();
    steps(1);
    EXPECT_EQ(journal.back(), "destroy");
    world.loadSceneNow("A");
    journal.clear();
    // Loading the scene over itself destroys the old probe first, and with the unloading flag set,
    // unlike the single destroy() above.
    world.loadSceneNow("A");
    EXPECT_EQ(journal.front(), "destroy(unloading)");
}

TEST_F(StepOrder, TagsFindActiveNodesAndImagesClone) {
    auto root = world.createRoot("Canvas");
    auto a = root->addChild("A");
    a->setTag("scoreText");
    auto b = root->addChild("B");
    b->setTag("scoreText");
    b->setActive(false);
    EXPECT_EQ(world.findWithTag("scoreText"), a);
    // Counted before a is cloned below, because the copy carries the same tag. b has the tag too
    // but is inactive, so it is left out.
    EXPECT_EQ(world.findAllWithTag("scoreText").size(), 1u);

    auto image = a->add<Image>();
    image->setColor(Color(1, 0.5f, 0, 1));
    image->type = ImageType::Filled;
    image->setFillAmount(0.25f);
    auto copy = a->clone(root);
    auto copied = copy->get<Image>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->color(), image->color());
    EXPECT_EQ(copied->fillAmount(), 0.25f);
    EXPECT_EQ(copy->tag(), "scoreText");
}

TEST(RandomRanges, TopExcludedEmptyGivesStartFloatsIncludeTheEnds) {
    Random r(7);
    bool sawTop = false, sawBottom = false;
    // Three values are possible (3, 4 and 5), so in 20000 draws both ends are practically certain
    // to appear; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        float f = r.rangeFloat(0, 1);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        sawTop = sawTop || v == 5;
        sawBottom = sawBottom || v == 3;
    }
    EXPECT_TRUE(sawTop && sawBottom);
    EXPECT_EQ(r.range(4, 4), 4);
    // A reversed range is treated like an empty one and gives its first argument.
    EXPECT_EQ(r.range(9, 2), 9);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "one seed, one run";
}

TEST_F(StepOrder, PolledPointerStateAndTheBackKey) {
    ui(world).setScreenSize({1280, 720});
    auto canvas = world.createRoot("Canvas");
    canvas->add<Canvas>();
    // Pointer and key state must still change from step to step while game time stands still.
    world.setTimeScale(0);
    ui(world).pointerDown(0, {100, 100});
    steps(1);
    EXPECT_TRUE(ui(world).pointerWentDown());
    EXPECT_TRUE(ui(world).pointerHeld());
    // The press is news for one step only; after that the pointer merely counts as held.
    steps(1);
    EXPECT_FALSE(ui(world).pointerWentDown());
    EXPECT_TRUE(ui(world).anyPointerHeld());
    ui(world).pointerUp(0, {100, 100});
    // Given between the same two steps as the release, so the next step must report both.
    ui(world).backKey();
    steps(1);
    EXPECT_TRUE(ui(world).pointerWentUp());
    EXPECT_TRUE(ui(world).backPressed());
    EXPECT_FALSE(ui(world).pointerHeld());
    steps(1);
    EXPECT_FALSE(ui(world).backPressed());
}

TEST(RandomRanges, ChanceOfOneAlwaysHoldsAndSeedsGiveFixedValues) {
    Random r(3);
    for (int i = 0; i < 100000; ++i)
        ASSERT_TRUE(r.chance(1.f));
    for (int i = 0; i < 100000; ++i)
        ASSERT_FALSE(r.chance(0.f));
    // The draws are our own, not a library's: these values hold on every platform.
    Random fixed(2026);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(fixed.range(0, 100));
    // These numbers pin the generator itself: changing how it draws changes what every seed gives.
    EXPECT_EQ(got, (std::vector<int>{1, 20, 41, 6, 74}));
    EXPECT_EQ(Random(5).below(1), 0u);
}

namespace {

// Stands in for a system that can stop the game: while holding is true, holdsGame() makes the
// world run input steps and nothing else that the journal would show.
class Holder : public System {
public:
    explicit Holder(World&) {}
    bool holding = false;
    void step(StepPhase phase) override {
        if (phase == StepPhase::Input) journal.push_back(holding ? "held input" : "input");
    }
    bool holdsGame() const override { return holding; }
};

} // namespace

TEST_F(StepOrder, AHeldGameOnlyTakesInputAndResumesWithANormalDelta) {
    auto& holder = world.system<Holder>();
    world.createRoot("Probe")->add<StepProbe>();
    steps(1);
    double scaled = world.time().scaledTime;
    auto frames = world.time().frameCount;
    journal.clear();

    holder.holding = true;
    steps(30);
    EXPECT_EQ(journal, std::vector<std::string>(30, "held input"));
    // Thirty held steps add neither game time nor frames.
    EXPECT_EQ(world.time().scaledTime, scaled);
    EXPECT_EQ(world.time().frameCount, frames);

    holder.holding = false;
    journal.clear();
    steps(1);
    // One step's worth of time, not the thirty-one that have passed since the last full step.
    EXPECT_FLOAT_EQ(world.time().deltaTime, float(Time::stepSeconds));
    // The probe's routine was waiting for the next frame when the hold began. Held steps are not
    // frames, so it resumes only now.
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "update", "routine", "late"}));
}

// Code that reaches its world through current() finds the world that runs it, with a second world
// alive in the process: in its updates and in its pause notice.
namespace {

class WorldProbe : public Component {
public:
    std::vector<World*> seen;
    void onUpdate() override { seen.push_back(&World::current()); }
    void onApplicationPause(bool) override { seen.push_back(&World::current()); }
};

} // namespace

TEST(CurrentWorld, IsTheWorldThatRunsWhileAnotherLives) {
    World first{1};
    auto inFirst = first.createRoot("Probe")->add<WorldProbe>();
    World second{2};
    auto inSecond = second.createRoot("Probe")->add<WorldProbe>();
    first.step();
    second.step();
    // Called while second is the current world, so the notice itself has to make first current for
    // its components.
    first.applicationPause(true);
    EXPECT_EQ(inFirst->seen, (std::vector<World*>{&first, &first}));
    EXPECT_EQ(inSecond->seen, std::vector<World*>{&second});
    EXPECT_EQ(&World::current(), &second) << "outside a step the latest world is current again";
}
