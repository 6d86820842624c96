/*
 * Checks trigger contacts by comparing text. Nodes made through place() carry a collider and a
 * listener that writes into the fixture's one journal, and take() empties it so that a comparison
 * covers just what was written since. The contact tests place shapes, advance fixed steps and
 * compare the lines in exact order. The last test runs no steps and asks overlaps() directly.
 */
#include "support/engine_fixture.h"

#include "engine/scene/physics.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

using Journal = std::vector<std::string>;

// Writes every contact it hears of into a shared journal: "<node> enter <other node>".
class Listener : public Component, public TriggerListener {
public:
    // Points into the fixture and is set by place(); note() uses it unchecked, so it must be set
    // before the first contact.
    Journal* journal = nullptr;
    void onTriggerEnter(Ref<Collider> other) override { note("enter", other); }
    void onTriggerStay(Ref<Collider> other) override { note("stay", other); }
    void onTriggerExit(Ref<Collider> other) override { note("exit", other); }

private:
    void note(const char* what, const Ref<Collider>& other) {
        journal->push_back(owner().name() + " " + what + " " + other->owner().name());
    }
};

class Triggers : public EngineTest {
protected:
    Journal journal;

    template <class Shape>
    Ref<Shape> place(const std::string& name, Vec2 at) {
        auto n = world.createRoot(name);
        n->setLocalPosition({at.x, at.y, 0});
        auto l = n->add<Listener>();
        l->journal = &journal;
        return n->add<Shape>();
    }
    Journal take() { return std::exchange(journal, {}); }
};

} // namespace

TEST_F(Triggers, AMovingCircleEntersStaysInAndExitsABox) {
    // The box spans -50 to 50 and the coin's radius is 10, so they touch while the coin's centre
    // is within 60 of the origin: first at -55 in step two, last at 55 in step thirteen.
    auto box = place<BoxCollider>("Box", {0, 0});
    box->size = {100, 100};
    auto coin = place<CircleCollider>("Coin", {-75, 0});
    coin->radius = 10;
    auto body = coin->owner().add<Rigidbody2D>();
    body->velocity = {600, 0};                       // 10 units a step
    box->owner().get<Listener>()->setEnabled(false); // disabled listeners hear contacts too
    steps(1);
    EXPECT_TRUE(take().empty()); // at -65 its edge is 5 short of the box's
    steps(1);
    EXPECT_EQ(take(), (Journal{"Box enter Coin", "Coin enter Box"}));
    steps(1);
    EXPECT_EQ(take(), (Journal{"Box stay Coin", "Coin stay Box"}));
    steps(10);
    EXPECT_EQ(journal.back(), "Coin stay Box"); // at 55 it still touches
    take();
    steps(1);
    EXPECT_EQ(take(), (Journal{"Box exit Coin", "Coin exit Box"}));
    world.setTimeScale(0);
    steps(3);
    EXPECT_NEAR(coin->owner().localPosition().x, 65, 1e-3); // bodies move on scaled time
}

TEST_F(Triggers, ContactsComeInCreationOrderWithExitsFirst) {
    auto zoneA = place<BoxCollider>("A", {0, 0});
    auto zoneB = place<BoxCollider>("B", {200, 0});
    auto coin = place<CircleCollider>("Coin", {0, 0});
    auto other = place<CircleCollider>("Other", {200, 0});
    zoneA->size = zoneB->size = {100, 100};
    steps(1);
    EXPECT_EQ(take(), (Journal{"A enter Coin", "Coin enter A", "B enter Other", "Other enter B"}));
    // This ends one contact, starts two and leaves B with Other as it was. The journal gives
    // exits, then enters, then stays, and in each pair the collider made first is heard first.
    coin->owner().setLocalPosition({200, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (Journal{"A exit Coin", "Coin exit A", "B enter Coin", "Coin enter B",
                               "Coin enter Other", "Other enter Coin", "B stay Other", "Other stay B"}));
}

TEST_F(Triggers, SwitchingAColliderOffReportsItsExitsAtOnce) {
    auto zone = place<BoxCollider>("Zone", {0, 0});
    zone->size = {100, 100};
    auto a = place<CircleCollider>("A", {0, 0});
    auto b = place<CircleCollider>("B", {10, 0});
    auto c = place<CircleCollider>("C", {-10, 0});
    // A is 10 from both B and C, which are 20 apart. Two radii add up to 24, so the circles all
    // touch each other as well as the zone.
    a->radius = b->radius = c->radius = 12;
    steps(1);
    take();
    a->setEnabled(false);
    EXPECT_EQ(take(),
              (Journal{"Zone exit A", "A exit Zone", "A exit B", "B exit A", "A exit C", "C exit A"}));
    b->owner().setActive(false);
    EXPECT_EQ(take(), (Journal{"Zone exit B", "B exit Zone", "B exit C", "C exit B"}));
    // Destruction takes effect late in the step, so C is still reported as staying before it
    // exits.
    destroy(c);
    steps(1);
    EXPECT_EQ(take(), (Journal{"Zone stay C", "C stay Zone", "Zone exit C", "C exit Zone"}));
    a->setEnabled(true);
    steps(1);
    EXPECT_EQ(take(), (Journal{"Zone enter A", "A enter Zone"}));
}

TEST_F(Triggers, SolidPairsAndOneNodeMakeNoContact) {
    auto a = place<CircleCollider>("A", {0, 0});
    auto b = place<CircleCollider>("B", {0, 0});
    // Colliders start as triggers, and a pair needs at least one trigger to make a contact.
    a->isTrigger = b->isTrigger = false;
    a->owner().add<BoxCollider>(); // on the same node as a
    steps(1);
    // Only through A's box, a trigger made after B.
    EXPECT_EQ(take(), (Journal{"B enter A", "A enter B"}));
}

TEST_F(Triggers, ShapesFollowTheirNodesTransform) {
    auto box = world.createRoot("Box");
    auto boxCollider = box->add<BoxCollider>();
    boxCollider->size = {100, 100};
    box->setLocalEulerAngles({0, 0, 45});
    auto coin = world.createRoot("Coin");
    auto circle = coin->add<CircleCollider>();
    circle->radius = 5;
    struct Case {
        Vec2 at;
        float scale;
        bool overlaps;
    };
    // The turned box reaches 70.7 along the axes; a circle of 5 touches it up to 75.7.
    for (Case c : {Case{{60, 0}, 1, true}, Case{{50, 50}, 1, false}, Case{{75, 0}, 1, true},
                   Case{{77, 0}, 1, false}, Case{{77, 0}, 2, true}}) {
        // At (50, 50) the turned box ends where x + y = 70.7, about 20.7 away. At 77 the gap is
        // 6.3: too wide for a radius of 5, but not for the 10 that scale 2 gives.
        coin->setLocalPosition({c.at.x, c.at.y, 0});
        coin->setLocalScale(c.scale);
        EXPECT_EQ(circle->overlaps(*boxCollider), c.overlaps) << c.at.x << "," << c.at.y << " x" << c.scale;
    }
    auto other = world.createRoot("Other")->add<BoxCollider>();
    other->size = {20, 20};
    other->owner().setLocalPosition({75, 0, 0});
    EXPECT_TRUE(other->overlaps(*boxCollider)); // its left edge at 65 is inside the box's corner
    other->owner().setLocalPosition({85, 0, 0});
    EXPECT_FALSE(other->overlaps(*boxCollider));
    // The offset moves the centre from 85 to 70, so the left edge goes from 75 to 60, inside the
    // corner at 70.7.
    other->offset = {-15, 0};
    EXPECT_TRUE(other->overlaps(*boxCollider));
}
