/*
 * Follows nodes through two pools: made from a template, handed out, given back and destroyed. The
 * component pool keeps each node in either its available or its used list and parks free ones,
 * inactive, under its own node. The plain pool is an ordinary object that is told its template,
 * parent and local position.
 */
#include "support/engine_fixture.h"

#include "toolkit/pools/object_pool_simple.h"
#include "toolkit/pools/simple_object_pool.h"

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class Pools : public EngineTest {
protected:
    Ref<Node> holder = world.createRoot("Pool");
    Ref<Node> stage = world.createRoot("Stage");
    // The builder's own name for the node does not last in the component pool, which numbers its
    // nodes id0, id1 and so on.
    NodeTemplate segment{"segment", [](Ref<Node> parent) { return parent->addChild("segment"); }};

    Ref<ObjectPoolSimple> pool(int capacity) {
        World::BuildScope scope(world);
        auto p = holder->add<ObjectPoolSimple>();
        p->templateNode = segment;
        p->initialCapacity = capacity;
        return p;
    }
};

} // namespace

TEST_F(Pools, PrefillsWhenItStartsThenHandsOutLastMadeFirst) {
    auto p = pool(8);
    // Nothing is prefilled by hand here: the first step starts the component, and that fills it to
    // its capacity.
    steps(1);
    ASSERT_EQ(holder->childCount(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(holder->child(std::size_t(i))->name(), "id" + std::to_string(i));
        EXPECT_FALSE(holder->child(std::size_t(i))->activeSelf());
    }
    std::vector<std::string> names;
    // One more than the capacity. The first eight come from the end of the list, id7 down to id0,
    // and the ninth finds it empty and is made as id8.
    for (int i = 0; i < 9; ++i) {
        auto n = p->New();
        EXPECT_TRUE(n->activeSelf());
        n->setParent(stage);
        names.push_back(n->name());
    }
    EXPECT_EQ(names.front(), "id7");
    EXPECT_EQ(names[7], "id0");
    EXPECT_EQ(names.back(), "id8");
    EXPECT_EQ(p->used.size(), 9u);
    EXPECT_TRUE(p->avaiable.empty());
}

TEST_F(Pools, ReturnedNodesComeBackAndClearDestroysEverything) {
    auto p = pool(2);
    steps(1);
    auto taken = p->New();
    taken->setParent(stage);
    p->Return(taken);
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_TRUE(taken->isChildOf(*holder));
    EXPECT_TRUE(p->used.empty());
    auto again = p->New();
    EXPECT_EQ(again, taken);
    EXPECT_TRUE(again->activeSelf());

    // Moved out of the holder, so Clear can only reach this node through the used list.
    again->setParent(stage);
    p->Clear();
    EXPECT_TRUE(p->avaiable.empty());
    EXPECT_TRUE(p->used.empty());
    // The references are checked after a step, when the destroyed nodes are gone.
    steps(1);
    EXPECT_FALSE(taken);
    EXPECT_EQ(holder->childCount(), 0u);
    auto fresh = p->New();
    ASSERT_TRUE(fresh);
    // Clear also restarts the numbering.
    EXPECT_EQ(fresh->name(), "id0");
}

TEST_F(Pools, WithoutATemplateNothingIsMade) {
    World::BuildScope scope(world);
    auto p = holder->add<ObjectPoolSimple>();
    p->initialCapacity = 3;
    p->Initialize();
    EXPECT_TRUE(p->avaiable.empty());
    EXPECT_FALSE(p->New());
}

TEST_F(Pools, ThePlainPoolPeeksAndPlacesUnderAParent) {
    SimpleObjectPool p;
    p.templateNode = segment;
    p.transformCache = holder;
    p.localPos = {10, 20, 0};
    // Peek on an empty pool makes a node but leaves it available, so the following New hands out
    // that same node.
    auto peeked = p.Peek();
    ASSERT_TRUE(peeked);
    EXPECT_EQ(p.avaiable.size(), 1u);
    auto placed = p.New(stage);
    EXPECT_EQ(placed, peeked);
    EXPECT_TRUE(placed->isChildOf(*stage));
    EXPECT_EQ(placed->localPosition(), Vec3(10, 20, 0));
}
