/*
 * Covers the small helpers that other code leans on: weighted choice, shuffling, node lookup and
 * cleanup, resizing, template placement, stored int arrays and shaped buttons. Most tests share a
 * root named Canvas and call static helpers on it. Destroyed nodes are checked only after a step.
 * The array test works on a preferences folder of its own, and the button test sends real pointer
 * events through the UI system.
 */
#include "support/engine_fixture.h"

#include "toolkit/util/array_persistent_tool.h"
#include "toolkit/util/array_tool.h"
#include "toolkit/util/gui_polygon_button.h"
#include "toolkit/util/node_extensions.h"
#include "toolkit/util/random_controller.h"
#include "toolkit/util/rect_transform_extensions.h"
#include "toolkit/util/resources_instantiate.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class Utilities : public EngineTest {
protected:
    Ref<Node> root = world.createRoot("Canvas");
};

} // namespace

TEST_F(Utilities, RankingFollowsTheWeights) {
    // The service root is made before the controller is first asked for, and later calls return
    // the same instance.
    world.createRoot(frame::serviceRootName);
    auto random = RandomController::GetInstance();
    ASSERT_TRUE(random);
    EXPECT_EQ(RandomController::GetInstance(), random);

    // Ranks count from 1. With equal weights each rank expects 1000 of the 2000 draws with a
    // deviation of about 22, so a margin of 120 practically never fails by chance.
    std::map<int, int> seen;
    std::vector<float> even{1, 1};
    for (int i = 0; i < 2000; ++i)
        ++seen[random->GetRanking(even)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 1000, 120);

    // A weight of 0 is never drawn, so the second list can only give rank 2. With no weight in
    // total, or no entries, the answer is 0, which is not a rank.
    std::vector<float> second{0, 5}, none{0, 0}, empty{};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(random->GetRanking(second), 2);
        EXPECT_EQ(random->GetRanking(none), 0);
        EXPECT_EQ(random->GetRanking(empty), 0);
    }
}

// A cyclic shuffle is one single cycle through all places, so with two or more elements none stays
// where it was. Two elements can only swap.
TEST_F(Utilities, ShufflesAreAlwaysCyclic) {
    std::vector<int> two{1, 2};
    EXPECT_EQ(ArrayTool::RandomArray(two), (std::vector<int>{2, 1}));
    std::vector<int> one{7};
    EXPECT_EQ(ArrayTool::RandomArray(one), std::vector<int>{7});

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        // Built anew for each draw, so every shuffle starts from the same order.
        std::vector<int> three{0, 1, 2};
        orders.insert(ArrayTool::RandomArray(three));
    }
    // Of the six orders of three elements only these two move all of them. Over 200 draws both are
    // expected to turn up.
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
}

TEST_F(Utilities, FindLooksOnlyAtDirectChildren) {
    auto panel = root->addChild("Panel");
    panel->addChild("Button");
    auto button = root->addChild("Button");
    EXPECT_EQ(NodeExtensions::Find(root, "Button"), button);
    // The parent's first child is Panel itself, so this looks for a missing name under Panel.
    EXPECT_FALSE(NodeExtensions::Find(panel->parent()->child(0), "Missing"));
    // Removes the direct child and leaves the one of the same name under Panel, which the last
    // check must not find.
    button->destroy();
    steps(1);
    EXPECT_FALSE(NodeExtensions::Find(root, "Button")); // the grandchild is not found
}

TEST_F(Utilities, DestroyChildrenClearsNestedChildrenAndKeepsTheNode) {
    NodeExtensions::destroyChildren(root); // no children: nothing
    auto a = root->addChild("a");
    // A reference two levels down, to show that the whole subtree goes and not just the first
    // level.
    auto deep = a->addChild("b")->addChild("c");
    root->addChild("d");
    NodeExtensions::destroyChildren(root);
    steps(1);
    EXPECT_TRUE(root);
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_FALSE(deep);
}

TEST_F(Utilities, SafeSetActiveAndTemplateNames) {
    // An empty reference is accepted and nothing happens.
    NodeExtensions::SafeSetActive({}, true);
    NodeExtensions::SafeSetActive(root, false);
    EXPECT_FALSE(root->activeSelf());
    // The builder calls its node x, but both ways of making it rename the result: one to the plain
    // template name, the other with "(Clone)" added.
    NodeTemplate bulb("bulb", [](Ref<Node> parent) { return parent->addChild("x"); });
    EXPECT_EQ(NodeExtensions::InstantiateUseTemplateName(bulb, root)->name(), "bulb");
    EXPECT_EQ(bulb.instantiate(root)->name(), "bulb(Clone)");
}

TEST_F(Utilities, SetSizeGrowsAboutThePivot) {
    struct Case {
        Vec2 pivot;
        float left, right;
    };
    // The width grows from 100 to 140. A centred pivot splits the 40 evenly, -20 on the left and
    // +20 on the right, while a pivot at the left edge sends all of it to the right.
    for (Case c : {Case{{0.5f, 0.5f}, -20, 20}, Case{{0, 0}, 0, 40}}) {
        auto rect = root->addChild("rect");
        rect->setPivot(c.pivot);
        rect->setSizeDelta({100, 50});
        Rect before = rect->rect();
        Vec3 at = rect->localPosition();
        RectTransformExtensions::SetSize(*rect, {140, 90});
        EXPECT_EQ(RectTransformExtensions::GetSize(*rect), Vec2(140, 90));
        // The pivot point itself stays where it is, and only the edges move.
        EXPECT_EQ(rect->localPosition(), at);
        Rect after = rect->rect();
        EXPECT_FLOAT_EQ(after.x - before.x + at.x - at.x, c.left);
        EXPECT_FLOAT_EQ(after.xMax() - before.xMax(), c.right);
    }
}

TEST_F(Utilities, TemplatesArePlacedUnderTheNamedNode) {
    // The path is tied to its builder first, since the calls below name the template only by that
    // path.
    resources(world).registerTemplate(ResourcesInstantiate::imageTemplatePath,
                                      ResourcesInstantiate::buildImageTemplate);
    auto holder = root->addChild("TipHolder");
    // Scale, position and anchored position disagree on purpose: x and y end up as 30 and 40
    // rather than 5 and 6, while z keeps the 7.
    auto tip = ResourcesInstantiate::InstantiateTemplate(ResourcesInstantiate::imageTemplatePath, "TipHolder",
                                                         false, {2, 2, 1}, {5, 6, 7}, {30, 40});
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isChildOf(*holder));
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(tip->anchoredPosition(), Vec2(30, 40)); // the anchored position decides x and y
    EXPECT_FLOAT_EQ(tip->localPosition().z, 7.f);

    // Called without a holder, so the image comes back with no parent.
    auto image = ResourcesInstantiate::InstantiateTemplateForImage();
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->parent());
    EXPECT_TRUE(image->get<Image>());
}

TEST_F(Utilities, PersistentArrays) {
    // The process id keeps test runs side by side out of each other's folder, and anything left
    // under that name is removed first.
    auto folder = std::filesystem::temp_directory_path() / ("toolkit_arrays_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto store = platform::Preferences::openInFolder(folder);
    ASSERT_TRUE(store);
    EXPECT_FALSE(ArrayPersistentTool::DecodeIntArray("never", *store));
    EXPECT_FALSE(ArrayPersistentTool::HasArray("never", *store));
    // The 0 in the middle must survive as a value of its own.
    std::vector<int> prizes{3, 0, 7};
    ArrayPersistentTool::EncodeIntArray(prizes, "prizes", *store);
    EXPECT_TRUE(ArrayPersistentTool::HasArray("prizes", *store));
    EXPECT_EQ(ArrayPersistentTool::DecodeIntArray("prizes", *store), prizes);
    // Written straight to disk: nothing pending, and a second store on the same file reads it back.
    EXPECT_FALSE(store->dirty());
    {
        auto reader = platform::Preferences::open(store->file());
        ASSERT_TRUE(reader);
        EXPECT_EQ(ArrayPersistentTool::DecodeIntArray("prizes", *reader), prizes);
    }
    // Storing an array without elements does not count as having one.
    ArrayPersistentTool::EncodeIntArray({}, "empty", *store);
    EXPECT_FALSE(ArrayPersistentTool::HasArray("empty", *store));
    std::filesystem::remove_all(folder);
}

TEST_F(Utilities, AnIrregularButtonTakesTapsOnItsShapeAlone) {
    ASSERT_TRUE(resources(world).mount(SLOTS_RESOURCE_DIR));
    // Canvas and screen have the same size, so one unit is one pixel and screen point (100, 100)
    // is the middle of the coin.
    root->add<Canvas>()->referenceSize = {200, 200};
    ui(world).setScreenSize({200, 200});
    auto coin = root->addChild("Coin");
    coin->setSize({100, 100});
    auto image = coin->add<Image>();
    image->sprite = resources(world).sprite("icons/coin"); // round, with transparent corners
    ASSERT_TRUE(image->sprite);
    int presses = 0;
    coin->add<Button>()->onClick.add([&] { ++presses; });
    coin->add<GUIPolygonButton>();
    steps(1);
    // The button component sets this on the image, so texels below half alpha do not take the tap.
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.5f);
    const auto tap = [&](Vec2 at) {
        ui(world).pointerDown(0, at);
        steps(1);
        ui(world).pointerUp(0, at);
        steps(1);
    };
    // That is (-47, -47) from the middle: within the 50 of the rectangle on both axes, but about
    // 66 away in a straight line.
    tap({53, 53}); // inside the rectangle, outside the disc
    EXPECT_EQ(presses, 0);
    tap({100, 100});
    EXPECT_EQ(presses, 1);
    // Hit testing on the image takes points relative to its middle, unlike the taps above.
    EXPECT_TRUE(image->hitTest({0, 0}));
    EXPECT_FALSE(image->hitTest({-48, -48}));
}
