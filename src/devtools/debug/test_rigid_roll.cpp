/*
 * Drives one symbol through its physics body. The start gives it an upward velocity and launches a
 * routine that swaps this for a downward one after the delay; each entry into the named trigger
 * lifts the node back up, and after enough entries the frame update damps the velocity.
 */
#include "devtools/debug/test_rigid_roll.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <charconv>

namespace devtools {

float TestRigidRoll::delayOf(std::string_view parentName) {
    float value = 0;
    const auto* end = parentName.data() + parentName.size();
    auto [stop, failed] = std::from_chars(parentName.data(), end, value);
    // The whole name must parse: "2.5" gives 2.5, while "3a" stops early and counts as no number.
    if (failed != std::errc() || stop != end) {
        engine::Log::warning("TestRigidRoll: the parent's name \"{}\" is no delay; it falls at once",
                             parentName);
        return 0;
    }
    return value;
}

void TestRigidRoll::onStart() {
    rb = get<engine::Rigidbody2D>();
    if (!rb) {
        engine::Log::warning("TestRigidRoll on {} has no body", node()->path());
        return;
    }
    rb->velocity = {0, 10};
    auto parent = node()->parent();
    delay = delayOf(parent ? std::string_view(parent->name()) : std::string_view("0"));
    run(fall());
}

engine::Routine TestRigidRoll::fall() {
    co_await engine::wait(delay * 0.2f);
    rb->velocity = {0, -32};
}

void TestRigidRoll::onTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->node()->name() != "tri") return;
    node()->setAnchoredPosition({node()->anchoredPosition().x, 700});
    if (++count == 4) start = true;
}

void TestRigidRoll::onUpdate() {
    if (!start || !rb) return;
    // At speed 3 and a frame of 0.02 s the body loses 6 % of its velocity; the upper limit keeps a
    // long frame from reversing it.
    const float share = std::clamp(speed * world().time().deltaTime, 0.f, 1.f);
    rb->velocity -= rb->velocity * share;
}

} // namespace devtools
