/*
 * Draws developer outlines by taking world points through a scene root to screen pixels. The walk
 * over all roots hands each enabled drawer a new Gizmos, so a color or line width set by one does
 * not leak into the next.
 */
#include "engine/ui/gizmos.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

#include <vector>

namespace engine {

void Gizmos::drawOutline(const Node& within, std::span<const Vec3> worldPoints) {
    const Node* root = &within;
    while (root->parent())
        root = root->parent().get();
    // World space is the space the roots sit in; the root's canvas takes its own space to the screen.
    const Mat4 toRoot = root->worldToLocal();
    std::vector<Vec2> screen;
    screen.reserve(worldPoints.size());
    for (const Vec3& point : worldPoints)
        screen.push_back(localToScreen(*root, Vec2(toRoot * Vec4(point, 1))));
    list_.addOutline(screen, lineWidth, color);
}

int paintGizmos(World& world, render::DrawList& list) {
    int drawn = 0;
    for (auto& root : world.allRoots())
        for (auto& component : root->getAllInChildren<Component>()) {
            // GizmoDrawer is not a Component itself, so drawers can only be told apart by their
            // run-time type.
            auto* drawer = dynamic_cast<GizmoDrawer*>(component.get());
            if (!drawer || !component->enabled()) continue;
            Gizmos gizmos(list);
            drawer->onDrawGizmos(gizmos);
            ++drawn;
        }
    return drawn;
}

} // namespace engine
