/*
 * Feeds particle quads and line meshes into the UI draw list. Both painters read the sibling
 * component on their node at each paint, map its geometry to the screen, multiply in the graphic's
 * color and the inherited alpha, and add the result through the context's scratch mesh. Without
 * that sibling they draw nothing and sort at 0.
 */
#include "engine/ui/effect_graphics.h"

#include "engine/assets/resources.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"

#include <cmath>

namespace engine {
namespace {

// Particles and lines come in the space of the scene roots; the context maps the node's own space.
Mat4 rootToScreen(const PaintContext& c, const Node& node) {
    return c.transform * node.worldToLocal();
}

// Points are taken at depth 0 and the mapped depth is dropped.
render::Vertex toVertex(const Mat4& m, Vec2 p, Vec2 uv, const Color& color) {
    return {Vec2(m * Vec4(p, 0, 1)), uv, render::packPremultiplied(color)};
}

} // namespace

int ParticleRenderer::sortingOrder() const {
    auto system = get<ParticleSystem>();
    return system ? system->sortingOrder : 0;
}

void ParticleRenderer::paint(PaintContext& c) const {
    auto system = get<ParticleSystem>();
    if (!system) return;
    auto quads = system->quads();
    if (quads.empty()) return;
    Mat4 m = rootToScreen(c, owner());
    auto& res = resources(owner().world());
    std::string lastName;
    SpritePtr sprite;
    for (const auto& q : quads) {
        // Neighboring quads with the same sprite share one lookup; an empty name means no sprite
        // and needs none.
        if (q.sprite != lastName || (!sprite && !q.sprite.empty())) {
            lastName = std::string(q.sprite);
            sprite = lastName.empty() ? nullptr : res.sprite(lastName);
        }
        Color tint = q.color * color_;
        tint.a *= c.alpha;
        if (tint.a <= 0) continue;
        Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
        float angle = q.rotation * 3.14159265f / 180.f;
        // Half the width and half the height, turned by the angle. A 20x10 quad at 90 degrees gets
        // ax = (0, 10) and ay = (-5, 0), and its corners are the center plus or minus both.
        Vec2 ax = Vec2(std::cos(angle), std::sin(angle)) * (q.size.x * 0.5f);
        Vec2 ay = Vec2(-std::sin(angle), std::cos(angle)) * (q.size.y * 0.5f);
        c.scratch.clear();
        c.scratch.addQuad(toVertex(m, q.center - ax - ay, {uv.x, uv.y}, tint),
                          toVertex(m, q.center + ax - ay, {uv.xMax(), uv.y}, tint),
                          toVertex(m, q.center + ax + ay, {uv.xMax(), uv.yMax()}, tint),
                          toVertex(m, q.center - ax + ay, {uv.x, uv.yMax()}, tint));
        // Each quad is added by itself, since the next one may need another texture; this also
        // keeps the particles in their given order.
        c.list.add(c.scratch, drawState(sprite ? sprite->textureId() : 0));
    }
}

bool ParticleRenderer::cloneInto(Node& target) const {
    // The particles themselves belong to the particle system on the node, so only the common
    // graphic settings are copied.
    auto r = target.add<ParticleRenderer>();
    copyGraphicInto(*r);
    return true;
}

int LineGraphic::sortingOrder() const {
    auto line = get<LineRenderer>();
    return line ? line->sortingOrder : 0;
}

void LineGraphic::paint(PaintContext& c) const {
    auto line = get<LineRenderer>();
    if (!line) return;
    auto mesh = line->mesh();
    if (mesh.indices.empty()) return;
    Mat4 m = rootToScreen(c, owner());
    SpritePtr sprite = line->sprite.empty() ? nullptr : resources(owner().world()).sprite(line->sprite);
    Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    c.scratch.clear();
    for (const auto& v : mesh.vertices) {
        Color tint = v.color * color_;
        tint.a *= c.alpha;
        // Tiled lines repeat u beyond 1; a sprite in an atlas cannot wrap, so it is clamped to one tile.
        float u = v.uv.x - std::floor(v.uv.x);
        // A whole number above 0 is the end of a tile, not the start of the next: 2.25 becomes
        // 0.25, but 1 stays 1. Otherwise the far edge of an untiled line would fall back to the
        // sprite's left side.
        if (v.uv.x > 0 && u == 0) u = 1;
        c.scratch.vertices.push_back(
            toVertex(m, Vec2(v.position), {uv.x + uv.width * u, uv.y + uv.height * v.uv.y}, tint));
    }
    c.scratch.indices = mesh.indices;
    c.list.add(c.scratch, drawState(sprite ? sprite->textureId() : 0));
}

bool LineGraphic::cloneInto(Node& target) const {
    auto g = target.add<LineGraphic>();
    copyGraphicInto(*g);
    return true;
}

} // namespace engine
