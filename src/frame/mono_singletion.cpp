/*
 * Looks through the persistent roots first and only then searches the world, marking a node found
 * that way to outlive scene loads.
 */
#include "frame/mono_singletion.h"

namespace frame {

engine::Ref<engine::Node> findServiceRoot() {
    if (!engine::World::exists()) return {};
    auto& world = engine::World::current();
    for (auto& root : world.persistentScene().roots())
        if (root->name() == serviceRootName) return root;
    auto found = world.find(serviceRootName);
    if (!found) {
        engine::Log::warning("the service root \"{}\" is missing", serviceRootName);
        return {};
    }
    world.dontDestroyOnLoad(*found);
    return found;
}

} // namespace frame
