#pragma once

#include "engine/core/ref.h"
#include "engine/timing/routine.h"
#include "engine/timing/routine_runner.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Node;
class World;
struct Time;

// Behaviour attached to a node. The engine calls the virtual hooks below; game code overrides the ones
// it needs.
//
// Order: onAwake and onEnable run inside add, instantiate and activate (the component is already
// findable then); inside a build scope they wait until the scope closes, so wired fields are set
// first. onStart runs once, later, before the component's first update, in order of creation, only
// while it is active and enabled (also at time scale 0). onUpdate and onLateUpdate run every step
// while active and enabled. Destroy waits for the end of the step; it runs onDisable, then onDestroy.
class Component : public Object {
public:
    ~Component() override;

    Ref<Node> node() const;
    Node& owner() const { return *node_; }
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Components on the same node.
    template <class T>
    Ref<T> get() const;
    template <class T, class... A>
    Ref<T> add(A&&... args);

    // Named delayed calls (scaled time). They go on while the node is inactive, and die with the component.
    void invoke(std::string name, float delay, std::function<void()> fn);
    template <class T>
    void invoke(std::string name, float delay, void (T::*method)()) {
        invoke(std::move(name), delay, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    template <class T>
    void invokeRepeating(std::string name, float delay, float interval, void (T::*method)()) {
        invokeRepeating(std::move(name), delay, interval,
                        [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Step routines. They end when the node is deactivated or destroyed, not when the component is disabled.
    RoutineId run(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Runs fn at the edge of engine code: an exception is logged with this component's node path and
    // dropped, so one failing callback does not stop the game.
    void guarded(const char* what, const std::function<void()>& fn);

    // Makes a copy for a cloned node; components that can be cloned override it.
    virtual bool cloneInto(Node& target) const;

protected:
    Component() = default;

    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The world calls these every step for every live component, so the two empty defaults note that
    // the component has no such hook and the world stops calling it (an override that ends in a call
    // of these defaults would be called only once).
    virtual void onUpdate() { updates_ = false; }
    virtual void onLateUpdate() { lateUpdates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The application goes to the background (true) or comes back (false).
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool callbacksEnabled_ = false; // onEnable ran without a matching onDisable
    bool destroying_ = false;
    bool buildQueued_ = false;
    bool updates_ = true;     // until the default onUpdate runs
    bool lateUpdates_ = true; // until the default onLateUpdate runs
    std::size_t registryIndex_ = 0;
    std::uint64_t creationSerial_ = 0;
};

// "Canvas/Panel/Button (SpinButton)" — for log lines.
std::string describe(const Component& component);

namespace detail {

// The component as a T, or null. A cast's answer is the same for every component of one type, and
// the screen asks each node for several kinds every frame, so the answer is kept per type and per
// thread, keyed by the address of the type's type_info (a type with two of them only costs a second
// entry). The table is never freed: worlds torn down at exit still ask.
template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        thread_local std::unordered_map<const std::type_info*, bool>* known = nullptr;
        if (!known) known = new std::unordered_map<const std::type_info*, bool>;
        auto [it, added] = known->try_emplace(&typeid(*c), false);
        if (added) it->second = dynamic_cast<T*>(c) != nullptr;
        return it->second ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

} // namespace detail

} // namespace engine

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

template <class T>
Ref<T> Component::get() const {
    return node_->template get<T>();
}

template <class T, class... A>
Ref<T> Component::add(A&&... args) {
    return node_->template add<T>(std::forward<A>(args)...);
}

} // namespace engine

namespace engine {

template <class T, class... A>
Ref<T> Node::add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "nodes hold components");
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = made.get();
    attachComponent(std::move(made));
    return Ref<T>(raw);
}

template <class T>
Ref<T> Node::get() const {
    for (auto& c : components_)
        if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroying_) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> Node::getAll() const {
    std::vector<Ref<T>> out;
    for (auto& c : components_)
        if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroying_) out.emplace_back(t);
    return out;
}

template <class T, class F>
void Node::forEach(F&& f) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (auto* t = detail::componentAs<T>(components_[i].get()); t && !components_[i]->destroying_) f(*t);
}

template <class T>
Ref<T> Node::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return {};
    if (auto r = get<T>()) return r;
    for (auto& child : children_)
        if (auto r = child->template getInChildren<T>(includeInactive)) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> Node::getAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto& r : getAll<T>())
        out.push_back(r);
    for (auto& child : children_)
        for (auto& r : child->template getAllInChildren<T>(includeInactive))
            out.push_back(r);
    return out;
}

template <class T>
Ref<T> Node::getInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (auto r = n->get<T>()) return r;
    return {};
}

template <class T>
Ref<T> World::findComponent() const {
    for (auto& root : allRoots())
        if (auto r = root->template getInChildren<T>(true)) return r;
    return {};
}

// Marks a node or component for destruction at the end of the step; harmless on an empty handle.
template <class T>
void destroy(const Ref<T>& object, float delay = 0) {
    if (auto* p = object.get()) {
        if constexpr (std::is_same_v<T, Node>)
            p->destroy(delay);
        else
            p->owner().world().queueDestroy(*p, nullptr, p, delay);
    }
}

} // namespace engine
