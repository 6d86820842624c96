/*
 * Resizes the layer to its parent at start and again at each late update, while the fit it
 * schedules runs one frame after the start. That fit first moves the right-hand controls clear of
 * the frame, then shrinks the panels that reach the reels.
 */
#include "classic/scene/side_panel_fit.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace classic {

void SidePanelFit::onStart() {
    coverParent();
    run(fitWhenLaidOut());
}

void SidePanelFit::coverParent() {
    auto parent = owner().parent();
    const float scale = owner().localScale().x;
    if (!parent || scale <= 0) return;
    // Dividing by the layer's own scale makes it cover the parent once drawn: at scale 2/3, a
    // parent 1280 wide needs a size of 1920.
    owner().setSize(parent->size() / scale);
}

// The machine's look places the reels as the scene starts; the panels are measured after that.
engine::Routine SidePanelFit::fitWhenLaidOut() {
    co_await engine::nextFrame();
    fit();
}

void SidePanelFit::fit() {
    clearFrame();
    if (!reels || !panels) return;
    const float reelsLeft = reels->worldCorners()[0].x - gap;
    for (const auto& panel : panels->children()) {
        const auto corners = panel->worldCorners();
        const float left = corners[0].x, width = corners[2].x - corners[0].x;
        if (width <= 0 || corners[2].x <= reelsLeft) continue;
        const float room = std::max(reelsLeft - left, 0.f);
        const auto scale = panel->localScale();
        // A panel from 0 to 100 with the limit at 80 is scaled by 0.8; one that already ends
        // before the limit was skipped above.
        const float shrink = room / width;
        panel->setLocalScale({scale.x * shrink, scale.y * shrink, scale.z});
    }
}

void SidePanelFit::clearFrame() {
    auto screen = owner().parent();
    if (!frame || !screen) return;
    const float frameRight = frame->worldCorners()[2].x + gap;
    const float screenRight = screen->worldCorners()[2].x;
    for (const auto& control : rightControls) {
        if (!control || !control->parent()) continue;
        const auto corners = control->worldCorners();
        // Takes the smaller of the shift needed and the shift the screen allows: needing 30 with
        // 20 left moves the control by 20.
        const float shift = std::min(frameRight - corners[0].x, screenRight - corners[2].x);
        const float unit = control->parent()->lossyScale().x;
        if (shift <= 0 || unit <= 0) continue;
        // The shift is a world distance, while the anchored position counts in the parent's scaled
        // units.
        control->setAnchoredPosition(control->anchoredPosition() + engine::Vec2{shift / unit, 0});
    }
}

} // namespace classic
