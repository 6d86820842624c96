/*
 * Small node helpers that accept an empty reference and then do nothing. The two destroy functions
 * call each other: each child is destroyed through destroyNode, which empties that child first, so
 * a subtree goes from its leaves up.
 */
#include "toolkit/util/node_extensions.h"

namespace toolkit::NodeExtensions {

engine::Ref<engine::Node> InstantiateUseTemplateName(const NodeTemplate& source,
                                                     engine::Ref<engine::Node> parent) {
    auto made = source.instantiate(std::move(parent));
    // The instance arrives named "coin(Clone)"; setting it back to "coin" lets a lookup by exact
    // name, such as Find, match it.
    if (made) made->setName(source.name());
    return made;
}

void SafeSetActive(const engine::Ref<engine::Node>& node, bool active) {
    // Compares the node's own flag, so a node that is hidden only by an inactive parent still
    // counts as active here.
    if (node && node->activeSelf() != active) node->setActive(active);
}

engine::Ref<engine::Node> Find(const engine::Ref<engine::Node>& node, std::string_view name) {
    if (!node) return {};
    for (auto& child : node->children())
        if (child->name() == name) return child;
    return {};
}

void destroyNode(const engine::Ref<engine::Node>& node) {
    if (!node) return;
    destroyChildren(node);
    node->destroy();
}

void destroyChildren(const engine::Ref<engine::Node>& node) {
    if (!node || node->childCount() == 0) return;
    // A snapshot, since destroying may reorder the live list.
    for (auto& child : node->children())
        destroyNode(child);
}

} // namespace toolkit::NodeExtensions
