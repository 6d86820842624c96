#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <vector>

namespace classic {

// Keeps the panels a layer lays along the screen's left edge (the tournament's) on screen and clear of
// the reels. The layer, drawn at its own scale, always covers its parent, so its left edge is the
// screen's on every shape; once the machine's look has placed its reels, every panel of the layer that
// would reach them shrinks, about its left edge, to the room left of them.
class SidePanelFit : public engine::Component {
public:
    // The reels' parent, and the node whose children are the panels.
    engine::Ref<engine::Node> reels;
    engine::Ref<engine::Node> panels;
    // Room kept between a panel and the reels, in canvas units.
    float gap = 6;
    // Controls at the screen's right edge, moved right as far as the screen allows to clear `frame`
    // (the reels' frame), never left of where they were placed.
    engine::Ref<engine::Node> frame;
    std::vector<engine::Ref<engine::Node>> rightControls;

    void fit();

protected:
    void onStart() override;
    void onLateUpdate() override { coverParent(); }

private:
    engine::Routine fitWhenLaidOut();
    void coverParent();
    void clearFrame();
};

} // namespace classic
