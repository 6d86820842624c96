#pragma once

#include "engine/scene/component.h"

namespace classic {

// Keeps the reels' area (the reels and their frame) between the machine's top and bottom bars on
// every shape, a 20:9 phone among them: the area shrinks until its frame fits the room between the
// bars, and across the screen leaves `sideRoom` free on either side (for the tournament's side bar on
// a 4:3 tablet), never growing past its laid-out size; the frame stands in the middle of that room,
// and the panels drawn over the reels (the won paylines, the lit symbols) keep lying exactly over them.
class ReelsFit : public engine::Component {
public:
    engine::Ref<engine::Node> reels;     // the reels' parent, inside the area
    engine::Ref<engine::Node> frame;     // the area's frame, its tallest part
    engine::Ref<engine::Node> overReels; // the panels over the reels, a sibling of the area
    engine::Ref<engine::Node> topBar, bottomBar;
    // Canvas units kept free left and right of the frame.
    float sideRoom = 0;

    // The share the area is drawn at now.
    float scale() const { return applied_; }

protected:
    void onLateUpdate() override { apply(); }

private:
    void apply();

    float applied_ = 1;
};

} // namespace classic
