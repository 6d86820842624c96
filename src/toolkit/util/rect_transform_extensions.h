#pragma once

#include "engine/scene/node.h"

namespace toolkit {

// Sizes of a UI node's layout rectangle.
namespace RectTransformExtensions {

// The rectangle's current width and height.
engine::Vec2 GetSize(const engine::Node& rect);

// Resizes the rectangle about its pivot, whatever its anchors: of the growth, the share `pivot` goes
// left and down and the rest right and up, so the pivot stays where it is.
void SetSize(engine::Node& rect, engine::Vec2 newSize);

} // namespace RectTransformExtensions
} // namespace toolkit
