#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine::render {

// Builders for the geometry of UI images. Each is a pure function: it appends vertices and
// triangles for `rect` (in the node's local units) to `out`, maps every position through
// `transform` (local to canvas; only x and y of the result are kept, so rotations about x and y
// squash) and reads texture coordinates from the sprite's uv rectangle. The caller then adds the
// mesh to a DrawList with the sprite's texture:
//
//     mesh.clear();
//     buildSlicedImage(mesh, rect, sprite, color, transform);
//     list.add(mesh, {.texture = sprite.textureId(), .material = material});

// The whole sprite stretched over the rectangle.
void buildSimpleImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform);

// Nine-slice: corners keep their pixel size (times `borderScale`), edges stretch one way and the
// centre both. When the rectangle is smaller than two borders, those borders shrink in proportion
// so the corners still meet. A sprite without a border draws as a simple image.
void buildSlicedImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform, float borderScale = 1, bool fillCenter = true);

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill grows from.
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.
//   Radial90, about a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180, about an edge's middle: 0 bottom, 1 left, 2 top, 3 right.
//   Radial360, about the centre, starting towards: 0 bottom, 1 right, 2 top, 3 left.
// Radial angles are measured in the rectangle's own 0..1 space, so half the amount is always half
// the sweep whatever the rectangle's shape.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    // 0 shows nothing, 1 the whole picture.
    float amount = 1;
    bool clockwise = true;
};

// The part of a simple image that a fill shows; texture coordinates follow the positions, so the
// picture is revealed, not squeezed.
void buildFilledImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform, const Fill& fill);

// The largest rectangle with the sprite's aspect that fits inside `rect`, placed by `pivot`
// (0.5, 0.5 centres it).
Rect keepAspectRect(const Rect& rect, Vec2 spriteSize, Vec2 pivot = {0.5f, 0.5f});

// The rectangle to draw a padded sprite over so that `body` shows its visible shape and the baked
// shadow falls outside. A sliced sprite keeps its pad at its own size (times `borderScale`), as it
// keeps its borders; a simple one scales the pad with the body. A sprite without a pad gives `body`.
Rect padOutward(const Rect& body, const Sprite& sprite, bool sliced, float borderScale = 1);

// A simple image that keeps the proportions of the sprite's body inside the rectangle (its shadow
// pad falls outside).
void buildKeepAspectImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                          const Mat4& transform);

} // namespace engine::render
