/*
 * Builds on the base pool to hand out nodes already placed under a parent, or to show the next
 * free one.
 */
#include "toolkit/pools/simple_object_pool.h"

namespace toolkit {

engine::Ref<engine::Node> SimpleObjectPool::New(const engine::Ref<engine::Node>& parent) {
    auto node = New();
    if (!node) return node;
    node->setParent(parent);
    // Set after the parent, because the position is meant in that parent's space.
    node->setLocalPosition(localPos);
    return node;
}

engine::Ref<engine::Node> SimpleObjectPool::Peek() {
    if (avaiable.empty()) AddAvaiable(templateNode);
    return avaiable.empty() ? engine::Ref<engine::Node>() : avaiable.back();
}

} // namespace toolkit
