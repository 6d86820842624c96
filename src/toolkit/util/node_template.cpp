/*
 * Wraps the ways of making a node in one builder function plus a name. The factories only store a
 * closure; nothing is built until instantiate runs it under the parent and renames the root.
 */
#include "toolkit/util/node_template.h"

namespace toolkit {

NodeTemplate::NodeTemplate(std::string name, engine::TemplateBuilder build)
    : name_(std::move(name)), build_(std::move(build)) {}

NodeTemplate NodeTemplate::resource(std::string path) {
    // "prefab/game/coin" gives the name "coin"; a path without a slash is its own name.
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return NodeTemplate(std::move(name), [path = std::move(path)](engine::Ref<engine::Node> parent) {
        auto& world = parent ? parent->world() : engine::World::current();
        return engine::resources(world).instantiate(path, parent);
    });
}

NodeTemplate NodeTemplate::copyOf(engine::Ref<engine::Node> original) {
    std::string name = original ? original->name() : std::string();
    // The name is fixed when the template is made, but the copy is taken at each instantiation, so
    // it shows the original's state at that moment.
    return NodeTemplate(std::move(name), [original](engine::Ref<engine::Node> parent) {
        return original ? original->clone(parent) : engine::Ref<engine::Node>();
    });
}

engine::Ref<engine::Node> NodeTemplate::instantiate(engine::Ref<engine::Node> parent) const {
    if (!build_) return {};
    auto& world = parent ? parent->world() : engine::World::current();
    // Must open before the builder runs and lasts until the return, so the root has its final name
    // before this scope ends.
    engine::World::BuildScope scope(world);
    auto root = build_(parent);
    if (root) root->setName(name_ + "(Clone)");
    return root;
}

} // namespace toolkit
