/*
 * Moves bodies by their velocity and tells listeners when colliders begin, keep or stop
 * overlapping. Colliders and bodies join the system's lists when enabled and leave them when
 * disabled. In the trigger phase, step() moves the bodies, takes one world shape per collider,
 * tests the pairs and compares the result with the contacts of the step before. deliver() then
 * calls the listeners on both nodes. Those callbacks may disable colliders, so contacts_ is
 * brought up to date before any of them runs.
 */
#include "engine/scene/physics.h"

#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Atomic, so colliders constructed on different threads still get different numbers.
std::atomic<std::uint64_t> nextColliderOrder{1};

bool circleBox(const WorldShape& c, const WorldShape& box) {
    Vec2 d = c.center - box.center;
    Vec2 local{glm::dot(d, box.axisX), glm::dot(d, box.axisY)};
    // Clamping the circle's centre to the box gives the box point nearest to it. For half size (2,
    // 1) and a centre at (3, 0) that is (2, 0), a gap of 1, so a radius of 1 just touches and
    // counts. A centre inside the box has no gap.
    Vec2 nearest = glm::clamp(local, -box.half, box.half);
    Vec2 gap = local - nearest;
    return glm::dot(gap, gap) <= c.radius * c.radius;
}

// Separating axes: two boxes overlap unless their shadows on one of the four edge axes are apart.
bool boxBox(const WorldShape& a, const WorldShape& b) {
    Vec2 d = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // Half the length of the box's shadow on the axis. A box of half size (1, 1) turned by 45
        // degrees casts about 1.41.
        float ra =
            a.half.x * std::abs(glm::dot(a.axisX, axis)) + a.half.y * std::abs(glm::dot(a.axisY, axis));
        float rb =
            b.half.x * std::abs(glm::dot(b.axisX, axis)) + b.half.y * std::abs(glm::dot(b.axisY, axis));
        // Boxes that exactly touch count as overlapping, as circles do.
        if (std::abs(glm::dot(d, axis)) > ra + rb) return false;
    }
    return true;
}

// The node's transform applied to a direction: its world length, and the unit vector.
std::pair<float, Vec2> worldAxis(const Mat4& m, Vec2 axis) {
    Vec2 v = Vec2(m * Vec4(axis, 0, 0));
    float len = glm::length(v);
    // An axis scaled to nothing keeps its original direction, which avoids a division by zero; the
    // zero length still flattens the shape.
    return {len, len > 0 ? v / len : axis};
}

} // namespace

bool WorldShape::overlaps(const WorldShape& o) const {
    if (circle && o.circle) {
        float r = radius + o.radius;
        Vec2 d = center - o.center;
        return glm::dot(d, d) <= r * r;
    }
    if (circle) return circleBox(*this, o);
    if (o.circle) return circleBox(o, *this);
    return boxBox(*this, o);
}

// The number is given at construction and survives disabling and enabling, which keeps the order
// of pairs steady.
Collider::Collider() : order_(nextColliderOrder++) {}

void Collider::onEnable() {
    world().system<PhysicsSystem>().colliderOn(*this);
}

void Collider::onDisable() {
    world().system<PhysicsSystem>().colliderOff(*this);
}

WorldShape CircleCollider::worldShape() const {
    Mat4 m = owner().localToWorld();
    auto [sx, ax] = worldAxis(m, {1, 0});
    auto [sy, ay] = worldAxis(m, {0, 1});
    WorldShape s;
    s.circle = true;
    s.center = Vec2(m * Vec4(offset, 0, 1));
    // A circle stays a circle under uneven scale and takes the larger one: radius 1 under scale
    // (2, 3) becomes 3.
    s.radius = radius * std::max(sx, sy);
    return s;
}

WorldShape BoxCollider::worldShape() const {
    Mat4 m = owner().localToWorld();
    auto [sx, ax] = worldAxis(m, {1, 0});
    auto [sy, ay] = worldAxis(m, {0, 1});
    WorldShape s;
    s.circle = false;
    s.center = Vec2(m * Vec4(offset, 0, 1));
    // The absolute value makes a negative size cover the same area as a positive one. Width 4
    // under scale 2 gives a half width of 4.
    s.half = Vec2(std::abs(size.x) * sx, std::abs(size.y) * sy) / 2.f;
    s.axisX = ax;
    s.axisY = ay;
    return s;
}

void Rigidbody2D::onEnable() {
    world().system<PhysicsSystem>().bodyOn(*this);
}

void Rigidbody2D::onDisable() {
    world().system<PhysicsSystem>().bodyOff(*this);
}

// ---- system ----

void PhysicsSystem::colliderOn(Collider& collider) {
    Ref<Collider> ref(collider);
    if (std::find(colliders_.begin(), colliders_.end(), ref) != colliders_.end()) return;
    // Inserting by creation order puts a collider that is enabled again back in its old place, so
    // a pair keeps the same first and second side.
    auto at = std::upper_bound(
        colliders_.begin(), colliders_.end(), collider.creationOrder(),
        [](std::uint64_t order, const Ref<Collider>& c) { return c && order < c->creationOrder(); });
    colliders_.insert(at, ref);
}

void PhysicsSystem::colliderOff(Collider& collider) {
    Ref<Collider> ref(collider);
    std::erase(colliders_, ref);
    // The contacts are taken out of the list before anyone is told, because a listener may change
    // the list. The exits go out at once, and the next step will not find these contacts and
    // report them again.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        bool mine = c.a == ref || c.b == ref;
        if (mine) ended.push_back(c);
        return mine;
    });
    for (auto& c : ended)
        deliver(c, Kind::Exit);
}

void PhysicsSystem::bodyOn(Rigidbody2D& body) {
    Ref<Rigidbody2D> ref(body);
    if (std::find(bodies_.begin(), bodies_.end(), ref) == bodies_.end()) bodies_.push_back(ref);
}

void PhysicsSystem::bodyOff(Rigidbody2D& body) {
    std::erase(bodies_, Ref<Rigidbody2D>(body));
}

bool PhysicsSystem::touching(const Contact& contact) const {
    return std::find(contacts_.begin(), contacts_.end(), contact) != contacts_.end();
}

void PhysicsSystem::deliver(const Contact& contact, Kind kind) {
    auto tell = [kind](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self) return;
        // getAll() returns its own list, so a listener can add components without disturbing this
        // loop.
        for (auto& component : self->owner().getAll<Component>()) {
            auto* listener = dynamic_cast<TriggerListener*>(component.get());
            if (!listener) continue;
            switch (kind) {
            case Kind::Enter:
                component->guarded("onTriggerEnter", [&] { listener->onTriggerEnter(other); });
                break;
            case Kind::Stay:
                component->guarded("onTriggerStay", [&] { listener->onTriggerStay(other); });
                break;
            case Kind::Exit:
                component->guarded("onTriggerExit", [&] { listener->onTriggerExit(other); });
                break;
            }
        }
    };
    // Local copies keep both sides at hand even if a listener changes the list that the contact
    // came from.
    Ref<Collider> a = contact.a, b = contact.b;
    tell(a, b);
    // A listener may have ended the contact; the second side still hears of an exit, not of more.
    if (kind != Kind::Exit && !touching(contact)) return;
    tell(b, a);
}

void PhysicsSystem::step(StepPhase phase) {
    if (phase != StepPhase::Triggers) return;
    const float dt = world_.time().deltaTime;
    // Walks a copy, so changes to bodies_ during the loop do no harm. Movement is in world space,
    // on scaled time, and leaves z as it was.
    for (auto& body : std::vector(bodies_))
        if (auto* b = body.get(); b && b->isActiveAndEnabled() && b->velocity != Vec2(0)) {
            Node& n = b->owner();
            n.setWorldPosition(n.worldPosition() + Vec3(b->velocity * dt, 0));
        }

    // Dead references must go first: the loops below use each collider without a check, and
    // shapes[i] has to belong to colliders_[i].
    std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
    std::vector<Contact> now;
    std::vector<WorldShape> shapes;
    shapes.reserve(colliders_.size());
    for (auto& c : colliders_)
        shapes.push_back(c->worldShape());
    // Each pair is tested once, so 4 colliders make 6 tests, and the cost grows with the square of
    // their number.
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            auto& a = colliders_[i];
            auto& b = colliders_[j];
            // Colliders on the same node never meet, and a pair needs at least one trigger.
            if (&a->owner() == &b->owner() || (!a->isTrigger && !b->isTrigger)) continue;
            if (shapes[i].overlaps(shapes[j])) now.push_back({a, b});
        }

    auto before = std::move(contacts_);
    // The new contacts are in place before the first callback, so touching() answers for this
    // step. The loops below run over before and now, which colliderOff() does not touch when a
    // listener disables a collider.
    contacts_ = now;
    auto in = [](const std::vector<Contact>& list, const Contact& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    // Pairs come out of the loop above in pair order; old contacts were stored in that order too.
    for (auto& c : before)
        if (!in(now, c) && c.a && c.b) deliver(c, Kind::Exit);
    // A new pair gets its enter now and its first stay in the next step. The touching() check
    // skips pairs that an earlier listener has already ended.
    for (auto& c : now)
        if (!in(before, c) && touching(c)) deliver(c, Kind::Enter);
    for (auto& c : now)
        if (in(before, c) && touching(c)) deliver(c, Kind::Stay);
}

} // namespace engine
