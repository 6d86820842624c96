#include "engine/scene/line_renderer.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A mitre never reaches further than this many half widths, so sharp turns do not spike.
constexpr float miterLimit = 4;

Vec2 leftOf(Vec2 d) {
    return {-d.y, d.x};
}

Vec2 direction(Vec3 from, Vec3 to) {
    Vec2 d = Vec2(to) - Vec2(from);
    float len = glm::length(d);
    return len > 0 ? d / len : Vec2(0);
}

Vec2 turned(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void LineRenderer::setPosition(std::size_t index, Vec3 point) {
    checkIndex(index, positions.size(), "line position");
    positions[index] = point;
}

float LineRenderer::widthAt(float share) const {
    float w = widthCurve ? widthCurve->evaluate(share) : startWidth + (endWidth - startWidth) * share;
    return w * widthMultiplier;
}

LineMesh LineRenderer::mesh() const {
    LineMesh out;
    buildMesh(out);
    return out;
}

void LineRenderer::buildMesh(LineMesh& out) const {
    out.vertices.clear();
    out.indices.clear();

    // Points without repeats; a loop ends on its first point again.
    std::vector<Vec3> pts;
    for (auto& p : positions)
        if (pts.empty() || Vec2(p) != Vec2(pts.back())) pts.push_back(p);
    if (loop && pts.size() > 2 && Vec2(pts.front()) == Vec2(pts.back())) pts.pop_back();
    if (pts.size() < 2) return;
    const bool closed = loop && pts.size() > 2;
    if (closed) pts.push_back(pts.front());
    const std::size_t n = pts.size();

    std::vector<float> dist(n, 0.f);
    for (std::size_t i = 1; i < n; ++i)
        dist[i] = dist[i - 1] + glm::length(Vec2(pts[i]) - Vec2(pts[i - 1]));
    const float total = dist.back();

    Mat4 toWorld = useWorldSpace ? Mat4(1.f) : owner().localToWorld();
    auto vertex = [&](Vec2 p, float z, float u, float v, Color c) {
        out.vertices.push_back({Vec3(toWorld * Vec4(p, z, 1)), {u, v}, c});
        return std::uint32_t(out.vertices.size() - 1);
    };
    auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        out.indices.insert(out.indices.end(), {a, b, c});
    };

    // Each point gets its vertices on the right and on the left; a round join puts a fan on the
    // outer side. Segments join the last vertices of one point to the first of the next.
    struct Joint {
        std::vector<std::uint32_t> right, left;
    };
    std::vector<Joint> joints(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float share = total > 0 ? dist[i] / total : 0.f;
        const float half = widthAt(share) / 2;
        const Color color = colorGradient.evaluate(share);
        const float u = textureMode == LineTextureMode::Tile ? dist[i] / std::max(1e-6f, tileLength) : share;
        const bool first = i == 0, last = i + 1 == n;
        Vec2 in = first ? (closed ? direction(pts[n - 2], pts[0]) : direction(pts[0], pts[1]))
                        : direction(pts[i - 1], pts[i]);
        Vec2 outDir = last ? (closed ? direction(pts[0], pts[1]) : in) : direction(pts[i], pts[i + 1]);
        if (first && !closed) in = outDir;
        Vec2 at = Vec2(pts[i]);
        float z = pts[i].z;
        Vec2 nIn = leftOf(in), nOut = leftOf(outDir);
        Vec2 miter = nIn + nOut;
        float ml = glm::length(miter);
        miter = ml > 1e-6f ? miter / ml : nIn;
        float reach = half / std::max(glm::dot(miter, nIn), 1 / miterLimit);
        float cross = in.x * outDir.y - in.y * outDir.x; // > 0: turning left, the outer side is right
        Joint& j = joints[i];
        if (cornerVertices > 0 && std::abs(cross) > 1e-4f && !(first && !closed) && !(last && !closed)) {
            // Inner side mitred, outer side a fan from the incoming to the outgoing edge.
            float sweep = std::atan2(cross, glm::dot(in, outDir));
            bool outerRight = cross > 0;
            Vec2 startN = outerRight ? -nIn : nIn;
            auto& outer = outerRight ? j.right : j.left;
            auto& inner = outerRight ? j.left : j.right;
            inner.push_back(
                vertex(at + (outerRight ? miter : -miter) * reach, z, u, outerRight ? 1.f : 0.f, color));
            for (int k = 0; k <= cornerVertices + 1; ++k) {
                Vec2 dir = turned(startN, sweep * float(k) / float(cornerVertices + 1));
                outer.push_back(vertex(at + dir * half, z, u, outerRight ? 0.f : 1.f, color));
            }
            for (std::size_t k = 0; k + 1 < outer.size(); ++k)
                tri(inner[0], outer[k], outer[k + 1]);
        } else {
            j.right.push_back(vertex(at - miter * reach, z, u, 0, color));
            j.left.push_back(vertex(at + miter * reach, z, u, 1, color));
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        auto r0 = joints[i].right.back(), l0 = joints[i].left.back();
        auto r1 = joints[i + 1].right.front(), l1 = joints[i + 1].left.front();
        tri(r0, l0, l1);
        tri(r0, l1, r1);
    }

    // Round caps: a half fan behind the first point and ahead of the last.
    if (endCapVertices > 0 && !closed) {
        auto cap = [&](std::size_t i, Vec2 forward, bool atStart) {
            const float share = atStart ? 0.f : 1.f;
            const float half = widthAt(share) / 2;
            const Color color = colorGradient.evaluate(share);
            const float u =
                textureMode == LineTextureMode::Tile ? dist[i] / std::max(1e-6f, tileLength) : share;
            Vec2 at = Vec2(pts[i]);
            auto centre = vertex(at, pts[i].z, u, 0.5f, color);
            // From the left edge round the back to the right edge (start), or the reverse (end).
            Vec2 from = atStart ? leftOf(forward) : -leftOf(forward);
            std::uint32_t prev = atStart ? joints[i].left.front() : joints[i].right.back();
            const int count = endCapVertices;
            for (int k = 1; k <= count; ++k) {
                Vec2 dir = turned(from, 3.14159265f * float(k) / float(count + 1));
                auto v = vertex(at + dir * half, pts[i].z, u, 0.5f, color);
                tri(centre, prev, v);
                prev = v;
            }
            tri(centre, prev, atStart ? joints[i].right.front() : joints[i].left.back());
        };
        cap(0, direction(pts[0], pts[1]), true);
        cap(n - 1, direction(pts[n - 2], pts[n - 1]), false);
    }
}

} // namespace engine
