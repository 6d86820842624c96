#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace frame {

// The node that carries every app-wide service; placed in the first scene, it survives every load.
inline constexpr const char* serviceRootName = "MonoSingletionRoot";

// Finds the service root of the running world, marking it to survive scene loads. Empty (with a
// log line) when the first scene did not place it.
engine::Ref<engine::Node> findServiceRoot();

// Base of the app-wide services that live as components on the service root.
//
// `Instance()` finds the root, takes the component of type T on it or adds one, and caches it per
// type. The cache is a checked handle, so a service from an earlier run of the world (tests start
// many) is never handed out: it reads as empty and the lookup happens again.
template <class T>
class MonoSingletion : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (auto cached = instance()) return cached;
        auto root = findServiceRoot();
        if (!root) return {};
        auto found = root->template get<T>();
        if (!found) found = root->template add<T>();
        instance() = found;
        return found;
    }

private:
    static engine::Ref<T>& instance() {
        static engine::Ref<T> cached;
        return cached;
    }
};

// Looks up a service that the first scene places on the root and never adds it: empty when absent.
template <class T>
engine::Ref<T> findRootService() {
    static engine::Ref<T> cached;
    if (cached) return cached;
    auto root = findServiceRoot();
    if (!root) return {};
    cached = root->template get<T>();
    return cached;
}

// Adds the service to the root when it is not there yet (services that are added on first use).
template <class T>
engine::Ref<T> addRootService() {
    static engine::Ref<T> cached;
    if (cached) return cached;
    auto root = findServiceRoot();
    if (!root) return {};
    cached = root->template get<T>();
    if (!cached) cached = root->template add<T>();
    return cached;
}

} // namespace frame
