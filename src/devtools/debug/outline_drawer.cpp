/*
 * Draws a blue rectangle round each image or text under the world's roots that is a raycast
 * target, searching every root's subtree anew on each gizmo pass. Nothing carries over between
 * passes but the count, which restarts at zero.
 */
#include "devtools/debug/outline_drawer.h"

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace devtools {

namespace {

// The graphics a mask can cut: pictures and texts, not particles or lines.
bool maskable(const engine::Graphic& graphic) {
    // A dynamic cast also matches classes derived from either type, so those count as maskable
    // too.
    return dynamic_cast<const engine::Image*>(&graphic) || dynamic_cast<const engine::Text*>(&graphic);
}

} // namespace

void blueline::onDrawGizmos(engine::Gizmos& gizmos) {
    gizmos.color = {0, 0, 1, 1};
    outlines = 0;
    for (auto& root : world().allRoots())
        for (auto& graphic : root->getAllInChildren<engine::Graphic>()) {
            if (!graphic->raycastTarget || !maskable(*graphic)) continue;
            const std::array<engine::Vec3, 4> corners = graphic->node()->worldCorners();
            gizmos.drawOutline(*graphic->node(), corners);
            ++outlines;
        }
}

} // namespace devtools
