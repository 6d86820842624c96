/*
 * Ties a tween to its owner's shared life flag and names that owner for log lines.
 */
#include "engine/timing/tween_target.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

TweenTarget::TweenTarget(Node& node) : world_(&node.world()), life_(node.lifetime()), node_(node) {}

TweenTarget::TweenTarget(Component& component)
    : world_(&component.world()), life_(component.lifetime()), component_(component) {}

TweenTarget TweenTarget::free(World& world) {
    return TweenTarget(world);
}

std::string TweenTarget::describe() const {
    if (auto* n = node_.get()) return n->path();
    if (auto* c = component_.get()) return engine::describe(*c);
    // A free target never had a life flag, which tells it apart from an owner that is gone.
    return life_ ? "(destroyed)" : "(free tween)";
}

} // namespace engine
