/*
 * Checks the order, duplicate, removal and lifetime rules of Event handlers. Listener adds up the
 * amounts it receives, so its total tells how many of its registrations ran. Component handlers
 * depend on a live node, and the tests step the world after destroying one before they raise
 * again.
 */
#include "engine/core/event.h"
#include "support/engine_fixture.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class Listener : public Component {
public:
    int hits = 0;
    void onHit(int amount) { hits += amount; }
};

class Events : public EngineTest {};

} // namespace

TEST_F(Events, RunInOrderAllowDuplicatesAndRemoveTheLatestMatch) {
    Event<int> event;
    std::vector<int> order;
    event.add([&](int v) { order.push_back(v * 1); });
    auto l = world.createRoot("L")->add<Listener>();
    event.add(l, &Listener::onHit);
    event.add(l, &Listener::onHit);
    event.add([&](int v) { order.push_back(v * 10); });
    event.raise(2);
    EXPECT_EQ(l->hits, 4);
    EXPECT_EQ(order, (std::vector<int>{2, 20}));
    event.remove(l, &Listener::onHit);
    event.raise(1);
    // Only one of the two equal registrations was removed, so raising 1 adds 1 to the earlier 4.
    EXPECT_EQ(l->hits, 5);
}

TEST_F(Events, RaiseWalksASnapshotAndSurvivesChangesAndNesting) {
    Event<> event;
    int a = 0, b = 0, nested = 0;
    Event<>::Id idB = 0;
    event.add([&] {
        ++a;
        event.remove(idB);
        event.add([&] { ++nested; });
        // The guard stops the recursion at depth two: the inner raise makes a 2 and no longer
        // finds idB.
        if (a == 1) event.raise();
    });
    idB = event.add([&] { ++b; });
    event.raise();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1) << "removed during the raise, still called by the outer snapshot";
    event.add([&] { event.clear(); });
    event.raise();
    // The clear runs last, so it also drops the handler that the first one added during this same
    // raise.
    EXPECT_TRUE(event.empty());
}

TEST_F(Events, HandlersOfDestroyedObjectsAreSkipped) {
    Event<int> event;
    auto l = world.createRoot("L")->add<Listener>();
    event.add(l, &Listener::onHit);
    int free = 0;
    event.addFor(*l, [&](int) { ++free; });
    l->node()->destroy();
    steps(1);
    event.raise(5);
    EXPECT_EQ(free, 0);
}

TEST_F(Events, AFailingHandlerIsLoggedAndTheOthersStillRunAndDeadOnesAreDropped) {
    Event<int> event;
    int after = 0;
    event.add([](int) { throw EngineError("broken handler"); });
    event.add([&](int) { ++after; });
    event.raise(1);
    EXPECT_EQ(after, 1);
    testsupport::expectLoggedErrors(1);
    for (int i = 0; i < 50; ++i) {
        auto l = world.createRoot("L")->add<Listener>();
        event.add(l, &Listener::onHit);
        l->node()->destroy();
        steps(1);
    }
    event.raise(1);
    testsupport::expectLoggedErrors(1);
    // The two left are the throwing handler and the counting one; the 50 listener registrations
    // are gone.
    EXPECT_EQ(event.size(), 2u);
    Ref<Listener> none;
    EXPECT_THROW(event.add(none, &Listener::onHit), EngineError);
}
