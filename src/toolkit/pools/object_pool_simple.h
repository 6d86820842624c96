#pragma once

#include "engine/scene/component.h"
#include "toolkit/pools/node_pool.h"

namespace toolkit {

// A pool of nodes as a component: free nodes live under its own node. It fills itself when it starts.
//
//   auto pool = holder->add<ObjectPoolSimple>();
//   pool->templateNode = NodeTemplate::resource("prefab/game/segment");
//   pool->initialCapacity = 8;
//   auto piece = pool->New(); // later pool->Return(piece)
class ObjectPoolSimple : public engine::Component, public NodePool {
public:
    engine::Ref<engine::Node> transformCache() { return _transform ? _transform : (_transform = node()); }

protected:
    void onStart() override { Initialize(); }
    engine::Ref<engine::Node> poolNode() override { return transformCache(); }

private:
    engine::Ref<engine::Node> _transform;
};

} // namespace toolkit
