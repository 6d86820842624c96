#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <string_view>

namespace engine {

// The `T` on the node at `path` of the running world, remembered in `cache`. The cache is a checked
// handle, so once its component is destroyed (with its scene) the next call looks again; with no
// world running, or no such node or component, it answers empty.
template <class T>
Ref<T> findCached(Ref<T>& cache, std::string_view path) {
    if (!cache && World::exists())
        if (auto node = World::current().find(path)) cache = node->template get<T>();
    return cache;
}

} // namespace engine
