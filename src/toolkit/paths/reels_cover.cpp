/*
 * Takes the UI node hit at the centre of the screen and checks whether it lies outside the reels'
 * subtree.
 */
#include "toolkit/paths/reels_cover.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace toolkit {

bool reelsCovered(engine::World& world, std::string_view reelsPath) {
    auto reels = world.find(reelsPath);
    if (!reels) return false;
    auto& screen = engine::ui(world);
    auto hit = screen.hitTest(screen.screenSize() * 0.5f);
    // A hit on the reels node itself or on a descendant counts as uncovered.
    return hit && hit != reels && !hit->isChildOf(*reels);
}

} // namespace toolkit
