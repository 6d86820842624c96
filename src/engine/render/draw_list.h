#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

// A colour with premultiplied alpha packed as four bytes R, G, B, A: the form vertices carry.
std::uint32_t packPremultiplied(const Color& straight);

// A vertex as callers build it: canvas position after the node's transform, texture coordinate, and
// premultiplied colour (see packPremultiplied).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0xffffffffu;
};

// Geometry for one drawing: vertices and triangles whose indices count from the mesh's first vertex.
// The image and text builders append to one; clear and reuse it to avoid allocations.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // Appends a quad from four corners given counter-clockwise from the lower left.
    void addQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topRight,
                 const Vertex& topLeft);
};

// Per-drawing shader effects. All neutral by default; they cost nothing extra to batch because they
// travel with the vertices.
struct MaterialParams {
    // Multiplies the colour: 1 is neutral, up to 3 for a flash. Black stays black.
    float brightness = 1;
    // Additive glow: adds light in the picture's own hue lifted towards white, so even dark outlines
    // glow. 0 is neutral; about 1 is a strong glow, at most 4.
    float power = 0;
    // White wash, 0..1: at 1 the picture becomes a white silhouette (hit flashes, masks).
    float maskTint = 0;
    // Desaturation, 0..1: at 1 the picture is grey (locked machines).
    float grey = 0;

    constexpr bool operator==(const MaterialParams&) const = default;
};

enum class BlendMode : std::uint8_t {
    // Premultiplied "over": the normal mode for every picture.
    Normal,
    // Adds light: glows, sparkles, light rays.
    Additive,
};

// How one drawing is shaded. The texture is referenced by GL name; it must stay alive until the
// list is drawn (the sprite that provided it keeps it). 0 draws with plain white.
struct DrawState {
    unsigned texture = 0;
    MaterialParams material{};
    BlendMode blend = BlendMode::Normal;
};

// The vertex the GPU reads: the caller's vertex plus the drawing's material, blend and clip, so
// that drawings with different effects or masks still share one draw call.
struct GpuVertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;
    std::uint16_t params[4]; // brightness / 4, power / 4, mask tint, grey; normalised
    Vec4 clip;               // xMin, yMin, xMax, yMax in canvas units
    std::uint8_t flags[4];   // [0]: 255 for additive
};

// Shader features a batch needs; the renderer picks the cheapest shader that has them, since on
// software GL the per-pixel cost of unused effects is most of a frame.
enum BatchFeature : std::uint8_t {
    batchEffects = 1, // some drawing has a non-neutral material
    batchClip = 2,    // some drawing is clipped
};

// One draw call's worth of drawings that share a texture.
struct Batch {
    unsigned texture = 0;
    std::uint8_t features = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // What its drawings can cover, in canvas units (clips applied): xMin, yMin, xMax, yMax.
    Vec4 bounds{0, 0, 0, 0};
};

// What a canvas draws in one frame, in order, back to front. Code fills it each frame and the
// renderer draws it; drawings that follow each other with the same texture merge into one batch
// whatever their material, blend or clip, so one atlas gives one draw call. A drawing also joins an
// earlier batch of its texture and shader when nothing drawn since could lie under or over it (no
// bounds touch), since the picture is then the same: a label between two sprites of one atlas, each
// in its own place, costs no extra calls.
//
// Clipping: pushClip intersects a rectangle (canvas units) with the current one, popClip restores
// the previous one; every drawing added in between is cut to it. Masks therefore nest.
class DrawList {
public:
    DrawList();

    void clear();

    // Adds a mesh drawn with the given state and the current clip.
    void add(const Mesh& mesh, const DrawState& state);
    void add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
             const DrawState& state);
    // Adds an axis-aligned quad: rectangle in canvas units, uv rectangle in texture space.
    void addRect(const Rect& rect, const Rect& uv, const Color& color, const DrawState& state);
    // Adds a closed outline through the points (canvas units), `width` wide and centred on each edge,
    // in plain colour. Each edge runs on by half the width at both ends, so corners close square.
    // Fewer than two points draw nothing.
    void addOutline(std::span<const Vec2> points, float width, const Color& color);

    void pushClip(const Rect& rect);
    void popClip();
    // The current clip, or an unbounded rectangle when none is pushed.
    Rect clip() const;
    bool clipped() const { return clips_.size() > 1; }

    std::span<const GpuVertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }
    std::size_t quadCount() const { return indices_.size() / 6; }

private:
    GpuVertex* appendVertices(std::size_t count, const DrawState& state);
    void appendIndices(std::span<const std::uint32_t> indices, std::uint32_t base, const DrawState& state);
    // The batch a drawing of that texture, features and bounds joins, counted from the back; -1 for
    // a new batch.
    int batchFor(unsigned texture, std::uint8_t features, const Vec4& bounds) const;

    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Vec4> clips_;
};

} // namespace engine::render
