/*
 * Collects drawings into one vertex list and one index list, cut into batches by texture. Each add
 * writes its vertices through appendVertices, which stamps them with the material, blend mode and
 * current clip, and then calls appendIndices, which picks a batch and puts the indices there. As
 * that state travels with the vertices, a change of clip or blend need not start a new batch. The
 * clip stack never runs empty, and batches lie in the index list in drawing order without gaps.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// Far beyond any canvas, yet exact in single precision.
constexpr float unbounded = 1e7f;
// These scale the material values into the 0 to 1 range that toUnorm16 stores: brightness 1 is
// kept as 0.25, and anything above 4 is cut to 4. Code that reads the params has to multiply by
// the same numbers.
constexpr float maxBrightness = 4;
constexpr float maxPower = 4;

std::uint8_t toByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
std::uint16_t toUnorm16(float v) {
    return std::uint16_t(std::lround(std::clamp(v, 0.f, 1.f) * 65535.f));
}

} // namespace

std::uint32_t packPremultiplied(const Color& c) {
    const float a = std::clamp(c.a, 0.f, 1.f);
    return std::uint32_t(toByte(c.r * a)) | std::uint32_t(toByte(c.g * a)) << 8 |
           std::uint32_t(toByte(c.b * a)) << 16 | std::uint32_t(toByte(a)) << 24;
}

void Mesh::addQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topRight,
                   const Vertex& topLeft) {
    const auto base = std::uint32_t(vertices.size());
    vertices.push_back(bottomLeft);
    vertices.push_back(bottomRight);
    vertices.push_back(topRight);
    vertices.push_back(topLeft);
    // Two triangles that share the diagonal from bottom left to top right. The second quad of a
    // mesh starts at base 4 and adds 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
}

DrawList::DrawList() {
    clear();
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // The bottom entry stands for no clipping and must be there, since clips_.back() is read
    // without a check. Clips still pushed are dropped here.
    clips_.assign(1, Vec4(-unbounded, -unbounded, unbounded, unbounded));
}

// The caller still has to fill in position, uv and color. The pointer holds only until vertices_
// grows again.
GpuVertex* DrawList::appendVertices(std::size_t count, const DrawState& state) {
    const std::size_t first = vertices_.size();
    vertices_.resize(first + count);
    GpuVertex* out = vertices_.data() + first;
    const MaterialParams& m = state.material;
    GpuVertex proto{};
    proto.params[0] = toUnorm16(m.brightness / maxBrightness);
    proto.params[1] = toUnorm16(m.power / maxPower);
    proto.params[2] = toUnorm16(m.maskTint);
    proto.params[3] = toUnorm16(m.grey);
    proto.clip = clips_.back();
    proto.flags[0] = state.blend == BlendMode::Additive ? 255 : 0;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = proto;
    return out;
}

namespace {

// Batches further back than this are not searched: long lists stay cheap to build.
constexpr int batchLookBack = 16;

// A box with its edges the wrong way round is empty; one of zero width or height still counts as a
// box.
bool isEmpty(const Vec4& box) {
    return box.x > box.z || box.y > box.w;
}

// Whether two boxes share any point, edges included: only boxes apart may be drawn in either order.
bool touches(const Vec4& a, const Vec4& b) {
    return !isEmpty(a) && !isEmpty(b) && a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
}

Vec4 unite(const Vec4& a, const Vec4& b) {
    // Taking the min and max with an empty box would stretch the result over places where nothing
    // is drawn, and later drawings would seem to touch it.
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

} // namespace

// Joining an older batch means being drawn before all the batches after it, so the search goes
// back from the newest and gives up at the first one the drawing touches. An icon can join the
// icon batch behind a text batch as long as it lies clear of that text. Returns -1 when a new
// batch is needed.
int DrawList::batchFor(unsigned texture, std::uint8_t features, const Vec4& bounds) const {
    const int last = int(batches_.size()) - 1;
    for (int i = last; i >= 0 && i > last - batchLookBack; --i) {
        const Batch& batch = batches_[std::size_t(i)];
        // The last batch takes any drawing of its texture, as drawings that follow each other merge.
        if (batch.texture == texture && (i == last || batch.features == features)) return i;
        // Comes after the match because joining a batch puts the drawing behind that batch's own
        // contents, so overlapping those is fine.
        if (touches(batch.bounds, bounds)) return -1;
    }
    return -1;
}

// Must follow directly on the appendVertices call for the same drawing: all vertices from base to
// the end are taken to be its own.
void DrawList::appendIndices(std::span<const std::uint32_t> indices, std::uint32_t base,
                             const DrawState& state) {
    std::uint8_t features = 0;
    if (state.material != MaterialParams{}) features |= batchEffects;
    if (clipped()) features |= batchClip;
    // What the drawing can cover: the box of its vertices, cut to the clip.
    const Vec4& clip = clips_.back();
    Vec4 bounds{unbounded, unbounded, -unbounded, -unbounded};
    for (std::size_t i = base; i < vertices_.size(); ++i) {
        const Vec2 p = vertices_[i].position;
        bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
                  std::max(bounds.w, p.y)};
    }
    // A drawing wholly outside the clip ends up with an empty box, which touches nothing and so
    // never blocks a merge.
    bounds = {std::max(bounds.x, clip.x), std::max(bounds.y, clip.y), std::min(bounds.z, clip.z),
              std::min(bounds.w, clip.w)};

    const int joined = batchFor(state.texture, features, bounds);
    if (joined < 0) batches_.push_back({state.texture, 0, std::uint32_t(indices_.size()), 0, bounds});
    const std::size_t at = joined < 0 ? batches_.size() - 1 : std::size_t(joined);
    Batch& batch = batches_[at];
    const std::size_t end = std::size_t(batch.firstIndex) + batch.indexCount;
    const auto count = std::uint32_t(indices.size());
    // With batches at indices 0 to 5 and 6 to 11, six more for the first go in at 6, and the
    // second then starts at 12. For a new batch, end is the end of the list and this is a plain
    // append.
    indices_.insert(indices_.begin() + std::ptrdiff_t(end), indices.begin(), indices.end());
    // The indices given count from the drawing's first vertex; base makes them count from the
    // start of the whole list.
    for (std::size_t i = end; i < end + count; ++i)
        indices_[i] += base;
    for (std::size_t later = at + 1; later < batches_.size(); ++later)
        batches_[later].firstIndex += count;
    batch.indexCount += count;
    batch.features |= features;
    batch.bounds = unite(batch.bounds, bounds);
}

void DrawList::add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const DrawState& state) {
    if (indices.empty()) return;
    // A bad index would make the GPU read another drawing's vertices or beyond the buffer.
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) {
            Log::error("Mesh index {} is beyond its {} vertices; the mesh is not drawn", i, vertices.size());
            return;
        }
    }
    const auto base = std::uint32_t(vertices_.size());
    GpuVertex* out = appendVertices(vertices.size(), state);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        out[i].position = vertices[i].position;
        out[i].uv = vertices[i].uv;
        out[i].color = vertices[i].color;
    }
    appendIndices(indices, base, state);
}

void DrawList::add(const Mesh& mesh, const DrawState& state) {
    add(mesh.vertices, mesh.indices, state);
}

void DrawList::addRect(const Rect& r, const Rect& uv, const Color& color, const DrawState& state) {
    static constexpr std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    const auto base = std::uint32_t(vertices_.size());
    GpuVertex* out = appendVertices(4, state);
    const std::uint32_t c = packPremultiplied(color);
    // The corners and their uv run in the same order, bottom left, bottom right, top right, top
    // left, which the quad indices rely on.
    const Vec2 p[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    const Vec2 t[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    for (int i = 0; i < 4; ++i) {
        out[i].position = p[i];
        out[i].uv = t[i];
        out[i].color = c;
    }
    appendIndices(quad, base, state);
}

void DrawList::addOutline(std::span<const Vec2> points, float width, const Color& color) {
    if (points.size() < 2 || width <= 0) return;
    static constexpr std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    const DrawState state{};
    const std::uint32_t c = packPremultiplied(color);
    const float half = width * 0.5f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        // The last point connects back to the first, so the outline is closed.
        const Vec2 to = points[(i + 1) % points.size()];
        const Vec2 along = to - from;
        const float length = glm::length(along);
        // Two equal points in a row have no direction, and dividing by their distance would give
        // NaN.
        if (length <= 0) continue;
        const Vec2 dir = along / length * half;
        const Vec2 side{-dir.y, dir.x};
        // Each side is lengthened by half the width at both ends so that the corners are filled.
        // From (0,0) to (10,0) at width 2, the quad runs from (-1,-1) to (11,1).
        const Vec2 corners[4] = {from - dir - side, to + dir - side, to + dir + side, from - dir + side};
        const auto base = std::uint32_t(vertices_.size());
        GpuVertex* out = appendVertices(4, state);
        for (int k = 0; k < 4; ++k) {
            out[k].position = corners[k];
            out[k].uv = {0, 0};
            out[k].color = c;
        }
        appendIndices(quad, base, state);
    }
}

// Clips are kept as minimum and maximum corners, unlike Rect with its width and height. Each is
// cut to the one below, so a nested clip can never show more than its parent.
void DrawList::pushClip(const Rect& r) {
    const Vec4& top = clips_.back();
    Vec4 next(std::max(top.x, r.x), std::max(top.y, r.y), std::min(top.z, r.xMax()),
              std::min(top.w, r.yMax()));
    // An empty intersection stays empty rather than turning inside out.
    next.z = std::max(next.z, next.x);
    next.w = std::max(next.w, next.y);
    clips_.push_back(next);
}

void DrawList::popClip() {
    // Keeps the unbounded bottom entry in place, so an extra pop is logged and changes nothing.
    if (clips_.size() <= 1) {
        Log::error("DrawList::popClip without a matching pushClip");
        return;
    }
    clips_.pop_back();
}

Rect DrawList::clip() const {
    const Vec4& c = clips_.back();
    return {c.x, c.y, c.z - c.x, c.w - c.y};
}

} // namespace engine::render
