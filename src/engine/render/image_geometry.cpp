/*
 * Turns a rectangle, a sprite and a transform into coloured, textured triangles appended to a
 * mesh. Simple and filled images are described in a 0..1 unit square, and UnitMap takes each point
 * to both its position and its texture coordinate, so cutting the square crops the picture. Radial
 * fills cut that square with half-planes in addWedge. Sliced images lay a 3 by 3 grid instead,
 * with separate cuts for position and texture. The aspect and padding helpers only compute
 * rectangles, which buildKeepAspectImage chains before drawing a simple image.
 */
#include "engine/render/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

// The result is not divided by w, so a perspective matrix would not foreshorten here.
Vec2 apply(const Mat4& m, Vec2 p) {
    const Vec4 r = m * Vec4(p.x, p.y, 0, 1);
    return {r.x, r.y};
}

Vertex vertex(const Mat4& m, Vec2 p, Vec2 uv, std::uint32_t color) {
    return {apply(m, p), uv, color};
}

// Maps a point given in the rectangle's own 0..1 space to local units and to texture space.
struct UnitMap {
    Rect rect;
    Rect uv;
    Vec2 position(Vec2 t) const { return {rect.x + rect.width * t.x, rect.y + rect.height * t.y}; }
    Vec2 texture(Vec2 t) const { return {uv.x + uv.width * t.x, uv.y + uv.height * t.y}; }
};

// The corners run counter-clockwise from the lower left, the order addQuad expects, as long as
// `from` is below and left of `to`.
void addUnitQuad(Mesh& out, const UnitMap& map, Vec2 from, Vec2 to, std::uint32_t color, const Mat4& m) {
    const Vec2 c[4] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = vertex(m, map.position(c[i]), map.texture(c[i]), color);
    out.addQuad(v[0], v[1], v[2], v[3]);
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Keeps the part of a convex polygon on the side of the line through `origin` along `direction`
// where cross(direction, p - origin) * side >= 0.
std::vector<Vec2> clipHalfPlane(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 direction, float side) {
    std::vector<Vec2> result;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        // The sign tells the side of the line and the size grows with the distance from it, which
        // is all the crossing below needs.
        const float da = cross(direction, a - origin) * side;
        const float db = cross(direction, b - origin) * side;
        // A point exactly on the line counts as inside, so neighbouring wedges share their edge.
        if (da >= 0) result.push_back(a);
        // The edge crosses the line, so da and db differ and the division is sound. With da = 1
        // and db = -3 the new point lies 1 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0)) result.push_back(a + (b - a) * (da / (da - db)));
    }
    return result;
}

// Fills the unit square with the wedge about `center` from angle `from` sweeping `sweep` radians
// (positive counter-clockwise), split into pieces of at most a quarter turn so each is convex.
void addWedge(Mesh& out, const UnitMap& map, Vec2 center, float from, float sweep, std::uint32_t color,
              const Mat4& m) {
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    // The small allowance keeps rounding from adding a piece when the sweep is a whole number of
    // quarters. A sweep of 0.6 turns is 2.4 quarters, so it becomes 3 pieces of 72 degrees.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / quarter - 1e-4f)));
    for (int i = 0; i < pieces; ++i) {
        float a0 = from + sweep * float(i) / float(pieces);
        float a1 = from + sweep * float(i + 1) / float(pieces);
        // A clockwise sweep is negative and gives its edges in falling order; the two cuts below
        // need a0 to be the lower angle.
        if (a1 < a0) std::swap(a0, a1);
        std::vector<Vec2> poly = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Keeps what lies counter-clockwise of the a0 ray; the next cut keeps what lies clockwise
        // of the a1 ray. Together they bound the wedge only while it spans less than half a turn,
        // which the split guarantees.
        poly = clipHalfPlane(poly, center, {std::cos(a0), std::sin(a0)}, 1);
        poly = clipHalfPlane(poly, center, {std::cos(a1), std::sin(a1)}, -1);
        if (poly.size() < 3) continue;
        const auto base = std::uint32_t(out.vertices.size());
        for (Vec2 p : poly)
            out.vertices.push_back(vertex(m, map.position(p), map.texture(p), color));
        // A fan from the first point is valid because the polygon is convex: 5 points give 3
        // triangles.
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k) {
            out.indices.push_back(base);
            out.indices.push_back(base + k);
            out.indices.push_back(base + k + 1);
        }
    }
}

} // namespace

void buildSimpleImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform) {
    addUnitQuad(out, {rect, sprite.uv}, {0, 0}, {1, 1}, packPremultiplied(color), transform);
}

void buildSlicedImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform, float borderScale, bool fillCenter) {
    // The sprite's size divides the borders further down, so a sprite without one takes the simple
    // path too.
    if (!sprite.sliced() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        buildSimpleImage(out, rect, sprite, color, transform);
        return;
    }
    float l = sprite.border.x * borderScale, b = sprite.border.y * borderScale;
    float r = sprite.border.z * borderScale, t = sprite.border.w * borderScale;
    const float w = std::abs(rect.width), h = std::abs(rect.height);
    // Both borders shrink by one factor to keep their ratio: 30 and 10 in a width of 20 become 15
    // and 5.
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > h && b + t > 0) {
        const float k = h / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + b, rect.yMax() - t, rect.yMax()};
    const Rect& uv = sprite.uv;
    // Texture cuts use the sprite's own border, without borderScale or the shrinking above, so a
    // corner shows the same part of the picture at any drawn size. A border of 16 on a sprite 64
    // wide cuts at a quarter of the uv width.
    const float us[4] = {uv.x, uv.x + uv.width * sprite.border.x / sprite.size.x,
                         uv.xMax() - uv.width * sprite.border.z / sprite.size.x, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * sprite.border.y / sprite.size.y,
                         uv.yMax() - uv.height * sprite.border.w / sprite.size.y, uv.yMax()};
    const std::uint32_t c = packPremultiplied(color);
    for (int row = 0; row < 3; ++row) {
        // A zero border, or two borders that have met, leaves a strip with no extent and nothing
        // to draw.
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            if (row == 1 && col == 1 && !fillCenter) continue;
            auto v = [&](int i, int j) { return vertex(transform, {xs[i], ys[j]}, {us[i], vs[j]}, c); };
            out.addQuad(v(col, row), v(col + 1, row), v(col + 1, row + 1), v(col, row + 1));
        }
    }
}

void buildFilledImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                      const Mat4& transform, const Fill& fill) {
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0) return;
    const UnitMap map{rect, sprite.uv};
    const std::uint32_t c = packPremultiplied(color);
    // Wraps any origin into 0..3 so it can index the tables below, negatives included: -1 becomes
    // 3 and 5 becomes 1.
    const int origin = ((fill.origin % 4) + 4) % 4;
    constexpr float pi = std::numbers::pi_v<float>;
    const float direction = fill.clockwise ? -1.f : 1.f;

    switch (fill.method) {
    case FillMethod::Horizontal:
        // Only two sides exist here, so even origins grow from the left and odd ones from the
        // right. An amount of 0.25 from the right shows 0.75..1 of the picture.
        if (origin % 2 == 0)
            addUnitQuad(out, map, {0, 0}, {amount, 1}, c, transform);
        else
            addUnitQuad(out, map, {1 - amount, 0}, {1, 1}, c, transform);
        return;
    case FillMethod::Vertical:
        if (origin % 2 == 0)
            addUnitQuad(out, map, {0, 0}, {1, amount}, c, transform);
        else
            addUnitQuad(out, map, {0, 1 - amount}, {1, 1}, c, transform);
        return;
    case FillMethod::Radial90: {
        // Each corner sees the square in a quarter turn starting at `low`.
        static constexpr std::array<Vec2, 4> corners = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
        static constexpr std::array<float, 4> low = {0, -pi / 2, pi, pi / 2};
        // Clockwise starts at the far end of the same quarter and sweeps back. From the
        // bottom-left corner at amount 0.5 it covers 90 down to 45 degrees, counter-clockwise 0 up
        // to 45.
        const float start = fill.clockwise ? low[std::size_t(origin)] + pi / 2 : low[std::size_t(origin)];
        addWedge(out, map, corners[std::size_t(origin)], start, direction * amount * pi / 2, c, transform);
        return;
    }
    case FillMethod::Radial180: {
        static constexpr std::array<Vec2, 4> edges = {Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 1},
                                                      Vec2{1, 0.5f}};
        // From an edge's middle the square fills half a turn, counted counter-clockwise from these
        // angles: from the left edge, -90 to 90 degrees.
        static constexpr std::array<float, 4> low = {0, -pi / 2, pi, pi / 2};
        const float start = fill.clockwise ? low[std::size_t(origin)] + pi : low[std::size_t(origin)];
        addWedge(out, map, edges[std::size_t(origin)], start, direction * amount * pi, c, transform);
        return;
    }
    case FillMethod::Radial360: {
        // A full turn has no far end, so both directions start from the same angle and only the
        // sign of the sweep differs.
        static constexpr std::array<float, 4> start = {-pi / 2, 0, pi / 2, pi};
        addWedge(out, map, {0.5f, 0.5f}, start[std::size_t(origin)], direction * amount * 2 * pi, c,
                 transform);
        return;
    }
    }
}

Rect keepAspectRect(const Rect& rect, Vec2 spriteSize, Vec2 pivot) {
    // Without a positive size on both sides there is no aspect to keep, and the rectangle comes
    // back unchanged.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The tighter axis decides. A 100 x 50 sprite in 200 x 200 gets min(2, 4) = 2, so 200 x 100;
    // the spare 100 in height is shared out by pivot.y, 50 below at 0.5.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vec2 size = spriteSize * scale;
    return {rect.x + (rect.width - size.x) * pivot.x, rect.y + (rect.height - size.y) * pivot.y, size.x,
            size.y};
}

Rect padOutward(const Rect& body, const Sprite& sprite, bool sliced, float borderScale) {
    if (!sprite.padded()) return body;
    Vec2 scale{borderScale, borderScale};
    if (!sliced) {
        const Vec2 inner = sprite.bodySize();
        // The pad grows as much as the body does: a body 50 wide drawn 100 wide turns a pad of 4
        // into 8. An axis where the body has no size keeps the pad unscaled.
        scale = {inner.x > 0 ? body.width / inner.x : 1.f, inner.y > 0 ? body.height / inner.y : 1.f};
    }
    const float left = sprite.pad.x * scale.x, bottom = sprite.pad.y * scale.y;
    const float right = sprite.pad.z * scale.x, top = sprite.pad.w * scale.y;
    return {body.x - left, body.y - bottom, body.width + left + right, body.height + bottom + top};
}

void buildKeepAspectImage(Mesh& out, const Rect& rect, const Sprite& sprite, const Color& color,
                          const Mat4& transform) {
    // The aspect comes from the body alone; fitting the padded size would let the shadow shrink
    // the visible shape.
    const Rect body = keepAspectRect(rect, sprite.bodySize());
    buildSimpleImage(out, padOutward(body, sprite, false), sprite, color, transform);
}

} // namespace engine::render
