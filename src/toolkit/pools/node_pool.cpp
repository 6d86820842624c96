/*
 * Moves nodes between a stack of free ones and a list of used ones. New pops the stack, first
 * filling it through AddAvaiable if it is empty, and Return pushes onto it, so the node returned
 * last is handed out next.
 */
#include "toolkit/pools/node_pool.h"

#include "engine/scene/component.h"

#include <algorithm>

namespace toolkit {

void NodePool::Initialize() {
    // Used nodes count as well, so a repeated call only tops up: capacity 8 with 3 free and 2 used
    // makes 3 more.
    int missing = initialCapacity - int(avaiable.size() + used.size());
    for (int i = 0; i < missing; ++i)
        AddAvaiable(templateNode);
}

engine::Ref<engine::Node> NodePool::New() {
    if (avaiable.empty()) AddAvaiable(templateNode);
    // Still empty when there is no template or instantiating it gave no node.
    if (avaiable.empty()) return {};
    auto node = avaiable.back();
    avaiable.pop_back();
    used.push_back(node);
    if (node) node->setActive(true);
    return node;
}

void NodePool::Return(const engine::Ref<engine::Node>& node) {
    if (!node) return;
    node->setActive(false);
    node->setParent(poolNode());
    if (auto it = std::find(used.begin(), used.end(), node); it != used.end()) used.erase(it);
    avaiable.push_back(node);
}

void NodePool::Clear() {
    for (auto& node : avaiable)
        engine::destroy(node);
    for (auto& node : used)
        engine::destroy(node);
    avaiable.clear();
    used.clear();
}

void NodePool::AddAvaiable(const NodeTemplate& source) {
    if (!source) return;
    std::size_t size = avaiable.size() + used.size();
    auto made = source.instantiate(poolNode());
    if (!made) return;
    made->setName("id" + std::to_string(size));
    if (made->activeSelf()) made->setActive(false);
    avaiable.push_back(made);
}

} // namespace toolkit
