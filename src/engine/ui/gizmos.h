#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <span>

namespace engine {

class Node;
class World;

// Drawings for developers over the finished screen, as an editor draws its scene gizmos. The game's
// own frame never carries them: a tool asks for them when it draws a picture (playtest's
// `debug outline`).
class Gizmos {
public:
    explicit Gizmos(render::DrawList& list) : list_(list) {}

    Color color = colors::white;
    // Width of every line, in screen pixels.
    float lineWidth = 1;

    // A closed outline through points in world space (see Node::worldCorners). `within` is any node
    // of the scene root whose canvas places that world on screen.
    void drawOutline(const Node& within, std::span<const Vec3> worldPoints);

private:
    render::DrawList& list_;
};

// Implemented by components that draw gizmos.
class GizmoDrawer {
public:
    virtual ~GizmoDrawer() = default;
    virtual void onDrawGizmos(Gizmos& gizmos) = 0;
};

// Asks every enabled component of an active node that is a GizmoDrawer, root by root in tree order,
// to draw its gizmos, on top of everything already in the list (screen pixels, as UiSystem::paint
// fills it). Gives how many drew.
int paintGizmos(World& world, render::DrawList& list);

} // namespace engine
