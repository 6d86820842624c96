#pragma once

#include "toolkit/pools/node_pool.h"

namespace toolkit {

// The plain-object twin of the pool component: the owner gives the node free nodes live under, and
// nodes can be handed out straight under a parent at a fixed local position.
class SimpleObjectPool : public NodePool {
public:
    engine::Ref<engine::Node> transformCache;
    engine::Vec3 localPos{0, 0, 0};

    using NodePool::New;
    // A node under the parent at `localPos`.
    engine::Ref<engine::Node> New(const engine::Ref<engine::Node>& parent);
    // The node New would hand out next, made when none is free, without taking it.
    engine::Ref<engine::Node> Peek();

protected:
    engine::Ref<engine::Node> poolNode() override { return transformCache; }
};

} // namespace toolkit
