#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/gizmos.h"

#include <array>

namespace devtools {

// Outlines in blue, among the gizmos, every image and text of the scene that takes the pointer, so
// that a developer sees which rectangles catch taps.
class blueline : public engine::Component, public engine::GizmoDrawer {
public:
    void onDrawGizmos(engine::Gizmos& gizmos) override;
    // How many outlines the last drawing had.
    int outlines = 0;
};

} // namespace devtools
