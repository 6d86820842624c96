#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// Implemented by components that want the trigger contacts of the colliders on their node. Every
// such component on either node hears of a contact, also when it is disabled.
//
//   class Coin : public Component, public TriggerListener {
//       void onTriggerEnter(Ref<Collider> other) override { ... }
//   };
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Ref<Collider>) {}
    virtual void onTriggerStay(Ref<Collider>) {}
    virtual void onTriggerExit(Ref<Collider>) {}
};

// A collider's shape in world space: a circle, or a box that may be turned.
struct WorldShape {
    bool circle = true;
    Vec2 center{0, 0};
    float radius = 0; // circle
    Vec2 half{0, 0};  // box: half extents along its axes
    Vec2 axisX{1, 0}, axisY{0, 1};

    bool overlaps(const WorldShape& other) const;
};

// A 2D shape on a node, in the world space of the node's transform: the offset is in the node's
// space, and the node's scale and rotation apply. Only triggers report contacts: a pair needs at
// least one collider with isTrigger. There is no collision response.
class Collider : public Component {
public:
    Vec2 offset{0, 0};
    bool isTrigger = true;

    virtual WorldShape worldShape() const = 0;
    bool overlaps(const Collider& other) const { return worldShape().overlaps(other.worldShape()); }
    // Colliders are ordered by when they were made; contacts are delivered in that order.
    std::uint64_t creationOrder() const { return order_; }

protected:
    Collider();
    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t order_;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f; // scaled by the larger of the node's x and y scales
    WorldShape worldShape() const override;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};
    WorldShape worldShape() const override;
};

// A kinematic body: it moves its node by its velocity (world units a second) each step, on scaled
// time, before contacts are found. It has nothing else.
class Rigidbody2D : public Component {
public:
    Vec2 velocity{0, 0};

protected:
    void onEnable() override;
    void onDisable() override;
};

// Moves the bodies and reports trigger contacts in the trigger phase of each step. Each step it
// delivers, in this order, the exits, the enters and then the stays, each in the order of the pairs
// (by the creation order of the first collider, then of the second); a contact goes to the first
// collider's node, then to the second's. Switching a collider off (disabling it, deactivating its
// node, destroying it) reports its exits at once.
class PhysicsSystem final : public System {
public:
    explicit PhysicsSystem(World& world) : world_(world) {}
    void step(StepPhase phase) override;

    void colliderOn(Collider& collider);
    void colliderOff(Collider& collider);
    void bodyOn(Rigidbody2D& body);
    void bodyOff(Rigidbody2D& body);
    std::size_t contactCount() const { return contacts_.size(); }

private:
    struct Contact {
        Ref<Collider> a, b; // a made first
        bool operator==(const Contact& o) const { return a == o.a && b == o.b; }
    };
    enum class Kind { Enter, Stay, Exit };

    void deliver(const Contact& contact, Kind kind);
    bool touching(const Contact& contact) const;

    World& world_;
    std::vector<Ref<Collider>> colliders_; // enabled, by creation order
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Contact> contacts_;
};

} // namespace engine
