#pragma once

#include "engine/scene/node.h"
#include "toolkit/util/node_template.h"

#include <vector>

namespace toolkit {

// Nodes made from one template, handed out and taken back so that often shown pieces (payline
// segments, trails, digits) are not made and destroyed each time. Free nodes are inactive children of
// the pool's node; the pool owns every node it made, handed out or not, until Clear.
//
// The shared logic of the pool component and its plain-object twin; they say which node is the pool's.
class NodePool {
public:
    NodeTemplate templateNode; // set by the owner before the pool is used
    int initialCapacity = 0;
    std::vector<engine::Ref<engine::Node>> avaiable; // a stack: the last one is handed out first
    std::vector<engine::Ref<engine::Node>> used;

    virtual ~NodePool() = default;

    // Makes nodes until the pool holds `initialCapacity` (none without a template).
    void Initialize();
    // A node, made when none is free; it is active and in `used`. The caller places it.
    engine::Ref<engine::Node> New();
    // Takes a node back: inactive, under the pool's node again and free. Give only nodes of this pool.
    void Return(const engine::Ref<engine::Node>& node);
    // Destroys every node of the pool, free or handed out.
    void Clear();
    // Makes one free node from the template, named "id" and the pool's size before it ("id0" first).
    void AddAvaiable(const NodeTemplate& source);

protected:
    virtual engine::Ref<engine::Node> poolNode() = 0;
};

} // namespace toolkit
