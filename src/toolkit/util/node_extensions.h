#pragma once

#include "engine/scene/node.h"
#include "toolkit/util/node_template.h"

#include <string_view>

namespace toolkit {

// Scene-node helpers that screens call on any node.
namespace NodeExtensions {

// A new instance of the template under the parent, named exactly as the template (no suffix).
engine::Ref<engine::Node> InstantiateUseTemplateName(const NodeTemplate& source,
                                                     engine::Ref<engine::Node> parent);

// Sets the node's own active flag, only when the node exists and the flag differs.
void SafeSetActive(const engine::Ref<engine::Node>& node, bool active);

// The first direct child, in sibling order, named exactly `name`; deeper nodes are not searched.
engine::Ref<engine::Node> Find(const engine::Ref<engine::Node>& node, std::string_view name);

// Destroys the node's subtree children first, then the node, with the engine's deferred destroy (the
// nodes disappear at the end of the step).
void destroyNode(const engine::Ref<engine::Node>& node);

// Destroys every child's subtree and keeps the node itself.
void destroyChildren(const engine::Ref<engine::Node>& node);

} // namespace NodeExtensions
} // namespace toolkit
