#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <string>
#include <string_view>

// The shared widget kit: panels, buttons, wells, bars, display text, popups and the small
// pictures every screen of the game is made of. Each builder makes its nodes under a parent inside
// a build scope, so every field is wired before any component wakes, and hands back the node (or a
// small handle with the parts a caller wires). Nodes come out centred in their parent; `place`
// moves them.
namespace widgets {

using engine::Ref;
using engine::Vec2;

// What a builder hands back: the node it made, plus, in the handles derived from it, the parts a
// caller wires. It converts to the node, and -> reaches the node.
struct Widget {
    Ref<engine::Node> node;

    operator Ref<engine::Node>() const { return node; }
    engine::Node* operator->() const { return node.operator->(); }
};

// A click handler that calls a method of a scene object while the object lives.
template <class T>
std::function<void()> bind(Ref<T> target, void (T::*method)()) {
    return [target, method] {
        if (T* t = target.get()) (t->*method)();
    };
}

// A child of the given size at the centre of its parent.
Ref<engine::Node> box(Ref<engine::Node> parent, std::string name, Vec2 size);

// A picture from a resource path on a child of the given size; sliced when the sprite slices
// (nine-sliced art stretches to any size; other art should keep its proportions).
Ref<engine::Image> image(Ref<engine::Node> parent, std::string name, std::string_view spritePath, Vec2 size);

} // namespace widgets
