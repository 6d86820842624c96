/*
 * Ties a component to its node and world: timers and routines are handed to the world's schedulers
 * with this component as their owner, and enabling runs the hooks. The callbacksEnabled_ flag is
 * shared with Node::updateActivity, so whichever of the two turns the component off first runs
 * onDisable. world() and time() go through node_ unchecked, so they need an attached component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <typeinfo>

namespace engine {

Component::~Component() = default;

Ref<Node> Component::node() const {
    return Ref<Node>(node_);
}

World& Component::world() const {
    return node_->world();
}

const Time& Component::time() const {
    return node_->world().time();
}

// On an inactive node just the flag changes and no hook runs.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->activeInHierarchy() || destroying_) return;
    if (enabled) {
        world().awaken(*this);
    } else if (callbacksEnabled_) {
        // Cleared before the hook, so an onDisable that deactivates its own node does not run a
        // second time.
        callbacksEnabled_ = false;
        guarded("onDisable", [this] { onDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && callbacksEnabled_ && node_ && node_->activeInHierarchy();
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    auto& t = time();
    // The due time is absolute: a delay of 2 at scaled time 12.5 is due at 14.5. The interval of
    // -1 sets a single call apart from invokeRepeating, which passes 0 or more.
    world().delayedCalls().schedule(*this, std::move(name), t.scaledTime + double(delay), -1, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    auto& t = time();
    world().delayedCalls().schedule(*this, std::move(name), t.scaledTime + double(delay),
                                    interval > 0 ? double(interval) : 0.0, std::move(fn));
}

void Component::cancelInvoke() {
    world().delayedCalls().cancel(*this);
}

void Component::cancelInvoke(std::string_view name) {
    world().delayedCalls().cancel(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return world().delayedCalls().pending(*this, name);
}

RoutineId Component::run(Routine routine) {
    if (!node_ || !node_->activeInHierarchy()) {
        Log::error("routine started on inactive {}", describe(*this));
        return {};
    }
    return world().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    world().routines().stop(id);
}

void Component::stopAllRoutines() {
    world().routines().stopAll(*this);
}

// Catches what derives from std::exception; anything else thrown passes on to the caller.
void Component::guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error("{} of {} failed: {}", what, describe(*this), e.what());
    }
}

// A false result makes Node::cloneUnder throw.
bool Component::cloneInto(Node&) const {
    return false;
}

std::string describe(const Component& component) {
    auto n = component.node();
    std::string where = n ? n->path() : std::string("(detached)");
    return where + " (" + typeName(typeid(component)) + ")";
}

} // namespace engine
