#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/node.h"

#include <string>

namespace toolkit {

// What pools and the template helpers make nodes from: a template registered with the resources, a
// builder function, or a live node to copy. Every kind is built inside one build scope, so the copy's
// components wake only once its fields are wired.
//
//   pool->templateNode = NodeTemplate::resource("prefab/game/coin");
//   pool->templateNode = NodeTemplate("digit", [](engine::Ref<engine::Node> parent) { ... });
class NodeTemplate {
public:
    NodeTemplate() = default;
    // A builder that makes the tree under the parent and returns its root; `name` is the template's
    // own name (what a copy is called without the "(Clone)" suffix).
    NodeTemplate(std::string name, engine::TemplateBuilder build);

    // A template registered by path; its name is the last part of the path.
    static NodeTemplate resource(std::string path);
    // A copy of a live node and its subtree (every component on it must be cloneable).
    static NodeTemplate copyOf(engine::Ref<engine::Node> original);

    const std::string& name() const { return name_; }
    explicit operator bool() const { return bool(build_); }

    // A new instance under the parent (a scene root when the parent is empty), its root named
    // "<name>(Clone)" as the engine names every instance. Empty when the template makes nothing.
    engine::Ref<engine::Node> instantiate(engine::Ref<engine::Node> parent) const;

private:
    std::string name_;
    engine::TemplateBuilder build_;
};

} // namespace toolkit
