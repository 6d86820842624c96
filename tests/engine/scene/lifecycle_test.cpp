/*
 * Pins down when the world calls a component back and what happens to nodes as they are built,
 * moved, disabled, cloned and destroyed. Most tests attach Recorder components, let the world
 * step, and compare a shared journal with the exact order expected. Creation callbacks run at
 * once, or at the end of a build scope; start and update wait for a step; destruction waits for
 * the end of one. Other tests cover scene loading, errors thrown from callbacks, and the geometry
 * of rectangles.
 */
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

// Shared by all recorders and outside the components, so that entries outlive those that wrote
// them. It also outlives a test, which is why the fixture clears it.
std::vector<std::string> journal;

// Records every callback it receives, tagged with its label.
class Recorder : public Component {
public:
    std::string label = "?";
    Ref<Node> wired;
    // Taken at the moment of waking, since the handle itself would look the same later however
    // late it was set.
    bool sawWiredAtAwake = false;

protected:
    void onAwake() override {
        sawWiredAtAwake = bool(wired);
        journal.push_back(label + ".awake");
    }
    void onEnable() override { journal.push_back(label + ".enable"); }
    void onStart() override { journal.push_back(label + ".start"); }
    void onUpdate() override { journal.push_back(label + ".update"); }
    void onDisable() override { journal.push_back(label + ".disable"); }
    void onDestroy() override { journal.push_back(label + ".destroy"); }
};

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

} // namespace

TEST_F(Lifecycle, AddRunsCreationCallbacksAtOnceAndStartLater) {
    auto root = world.createRoot("Root");
    auto r = root->add<Recorder>();
    // Outside a build scope both creation callbacks have run by the time add returns, so a label
    // set afterwards comes too late and the entries carry "?".
    EXPECT_EQ(journal, (std::vector<std::string>{"?.awake", "?.enable"}));
    EXPECT_EQ(root->get<Recorder>(), r);
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"?.awake", "?.enable", "?.start", "?.update"}));
}

TEST_F(Lifecycle, BuildScopeDefersCallbacksUntilWiringIsDone) {
    auto root = world.createRoot("Root");
    Ref<Recorder> a, b;
    {
        World::BuildScope scope(world);
        a = root->addChild("A")->add<Recorder>();
        a->label = "a";
        b = root->addChild("B")->add<Recorder>();
        b->label = "b";
        // The reference points from the first component to a node made after it; this works only
        // because neither has woken yet.
        a->wired = b->node();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_TRUE(a->sawWiredAtAwake);
    // Each component is woken and enabled before the next one wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
}

TEST_F(Lifecycle, StartWaitsWhileInactiveAndRunsAtTimeScaleZero) {
    // A zero scale stops scaled time, not the steps, so start and update are still called.
    world.setTimeScale(0);
    auto root = world.createRoot("Root");
    auto child = root->addChild("Child");
    child->setActive(false);
    auto r = child->add<Recorder>();
    steps(2);
    EXPECT_TRUE(journal.empty()) << "an inactive node's component is not even created";
    child->setActive(true);
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"?.awake", "?.enable", "?.start", "?.update"}));
}

TEST_F(Lifecycle, DestroyWaitsForStepEndAndIsHarmlessTwice) {
    auto root = world.createRoot("Root");
    auto r = root->add<Recorder>();
    steps(1);
    journal.clear();
    root->destroy();
    root->destroy();
    EXPECT_TRUE(r) << "still alive until the end of the step";
    // The dying component still gets its update in this step; disable and destroy follow at the
    // end, once each despite the two calls.
    steps(1);
    EXPECT_FALSE(r);
    EXPECT_FALSE(root);
    EXPECT_EQ(journal, (std::vector<std::string>{"?.update", "?.disable", "?.destroy"}));
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    auto root = world.createRoot("Root");
    root->destroy(0.5f);
    // 0.45 and then 0.55 seconds lie on either side of the 0.5 delay, with room for whole steps.
    seconds(0.45);
    EXPECT_TRUE(root);
    seconds(0.1);
    EXPECT_FALSE(root);
}

TEST_F(Lifecycle, EmptyHandleThrowsAndCallbackErrorsAreContained) {
    Ref<Node> empty;
    EXPECT_THROW(empty->name(), EngineError);
    auto root = world.createRoot("Root");
    EXPECT_THROW(root->child(3), EngineError);

    struct Thrower : Component {
        int updates = 0;
        void onUpdate() override {
            ++updates;
            Ref<Node> none;
            // Using an empty handle throws, so every update fails after it has been counted.
            none->setActive(true);
        }
    };
    auto t = root->add<Thrower>();
    steps(3);
    EXPECT_EQ(t->updates, 3) << "a failing callback is dropped, the component goes on";
    // One logged error for each of the three failing updates.
    testsupport::expectLoggedErrors(3);
}

TEST_F(Lifecycle, DeactivationDisablesSubtreeAndPathLookupReachesInactiveNodes) {
    auto root = world.createRoot("Canvas");
    auto panel = root->addChild("Panel");
    auto button = panel->addChild("Button");
    auto r = button->add<Recorder>();
    steps(1);
    journal.clear();
    panel->setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"?.disable"}));
    // The button's own flag was never touched; it is inactive through its parent.
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(root->find("Panel/Button"), button);
    EXPECT_FALSE(world.find("Canvas/Panel/Button")) << "world lookup sees active nodes only";
    panel->setActive(true);
    // The world finds a deep node by its bare name, while a search from a node takes a path below
    // that node, without the node's own name.
    EXPECT_EQ(world.find("Button"), button);
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
}

TEST_F(Lifecycle, CloneNamesTheCopyAndRefusesUncloneableComponents) {
    auto root = world.createRoot("Root");
    auto item = root->addChild("Item");
    item->addChild("Inner");
    auto copy = item->clone(root);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_TRUE(copy->find("Inner"));
    // Recorder offers no way to be cloned, so adding one to the node turns the same call into an
    // error.
    item->add<Recorder>();
    EXPECT_THROW(item->clone(root), EngineError);
}

TEST_F(Lifecycle, SceneLoadIsAsynchronousAndPersistentRootsSurvive) {
    // The builder keeps a reference to this counter, which rises to 1 with the immediate load and
    // to 2 with the asynchronous one.
    int built = 0;
    world.registerScene("A", [&](World& w) {
        ++built;
        w.createRoot("SceneRoot")->add<Recorder>()->label = "scene";
    });
    world.loadSceneNow("A");
    auto keeper = world.createRoot("MonoSingletionRoot");
    world.dontDestroyOnLoad(*keeper);
    auto old = world.find("SceneRoot");
    // Loading must advance by steps alone and must leave the scale as it was.
    world.setTimeScale(0);
    auto load = world.loadSceneAsync("A");
    float lastProgress = -1;
    // Progress is made only inside step, so the loop has to drive the world itself.
    while (!load->done) {
        EXPECT_GE(load->progress, lastProgress);
        lastProgress = load->progress;
        world.step();
    }
    EXPECT_EQ(world.timeScale(), 0.f);
    EXPECT_EQ(built, 2);
    // The handle stays bound to the first scene's node and does not pass to the new one of the
    // same name.
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(world.find("SceneRoot"));
}

TEST_F(Lifecycle, AScenesBuilderThrowingAnythingLeavesTheWorldOutOfItsBuild) {
    // An int is not a std::exception, so clean-up that catches only that type would miss it.
    world.registerScene("Failing", [](World&) { throw 42; });
    EXPECT_ANY_THROW(world.loadSceneNow("Failing"));
    EXPECT_FALSE(world.buildingScene()); // else pictures asked for later would wait for a build's end
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacementWhenAsked) {
    auto a = world.createRoot("A");
    a->setSizeDelta({200, 100});
    a->setAnchoredPosition({50, 0});
    auto b = world.createRoot("B");
    b->setAnchoredPosition({-30, 10});
    b->setLocalScale(2.f);
    auto item = a->addChild("Item");
    item->setAnchoredPosition({10, 20});
    Vec3 before = item->worldPosition();
    item->setParent(b, true);
    Vec3 after = item->worldPosition();
    EXPECT_NEAR(before.x, after.x, 1e-4);
    EXPECT_NEAR(before.y, after.y, 1e-4);
    // The new parent doubles its children, so the item's local scale has to become one half to
    // keep its size.
    EXPECT_NEAR(item->lossyScale().x, 1.f, 1e-6);
}

TEST_F(Lifecycle, RectFollowsAnchorsAndPivots) {
    auto root = world.createRoot("Canvas");
    root->setSizeDelta({1280, 720});
    auto bar = root->addChild("Bar");
    bar->setAnchors({0, 1}, {1, 1});
    bar->setPivot({0.5f, 1});
    // Across the anchored axis the delta is added to the parent's width, 1280 - 40 = 1240; down it
    // the anchors coincide, so 80 is the height itself. With the pivot at the top centre the
    // rectangle runs from -620 and from -80.
    bar->setSizeDelta({-40, 80});
    EXPECT_EQ(bar->rect(), (Rect{-620, -80, 1240, 80}));
    EXPECT_EQ(bar->localPosition(), (Vec3{0, 360, 0}));
    auto full = root->addChild("Full");
    // The insets are left, bottom, right and top: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 =
    // 660 high. The lower left corner is at -640 + 10 and -360 + 20.
    full->stretch(10, 20, 30, 40);
    EXPECT_EQ(full->rect().size(), (Vec2{1240, 660}));
    auto corners = full->worldCorners();
    EXPECT_NEAR(corners[0].x, -630, 1e-3);
    EXPECT_NEAR(corners[0].y, -340, 1e-3);
    // Rotation about y squashes the width; nothing is hidden.
    full->setLocalEulerAngles({0, 60, 0});
    auto c = full->worldCorners();
    // The cosine of 60 degrees is one half.
    EXPECT_NEAR(c[3].x - c[0].x, 1240 * 0.5f, 1e-2);
}

TEST_F(Lifecycle, CallbacksOfADyingTreeCannotGrowOrLeaveIt) {
    // Tries both ways out of a teardown: moving its child to the top level while being disabled,
    // and adding a new node while being destroyed.
    struct Grower : Component {
        Ref<Node> child;
        void onDisable() override {
            if (child) child->setParent(Ref<Node>());
        }
        void onDestroy() override { owner().addChild("late")->add<Recorder>(); }
    };
    world.registerScene("S", [](World& w) {
        auto root = w.createRoot("Root");
        auto g = root->add<Grower>();
        g->child = root->addChild("Child");
    });
    world.loadSceneNow("S");
    world.loadSceneNow("S"); // the teardown ends although its callbacks misbehave
    // One error for each refused attempt, both from the first scene; the second scene's tree stays
    // alive.
    testsupport::expectLoggedErrors(2);
    steps(2);
    EXPECT_TRUE(world.find("Root"));
    EXPECT_FALSE(world.find("late"));
}

TEST_F(Lifecycle, CreationCallbacksAndStartsFollowCreationOrder) {
    auto root = world.createRoot("Root");
    Ref<Node> sleeper;
    {
        World::BuildScope scope(world);
        sleeper = root->addChild("Sleeper");
        sleeper->setActive(false);
        sleeper->add<Recorder>()->label = "a";
        root->addChild("Awake")->add<Recorder>()->label = "b";
        // Activated last but created first: the order of creation decides, not that of activation.
        // All starts come before the first update.
        sleeper->setActive(true);
    }
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start",
                                                 "b.start", "a.update", "b.update"}));
}
