#pragma once

#include "engine/scene/component.h"

namespace frame {

// Fits a sideways-scrolling strip to its parent on every screen shape: each step it scales the node
// so that its design height fills the parent's height (within `minScale` and `maxScale`) and widens
// it so that, scaled, it still spans the parent's whole width. The strip is anchored at its parent's
// centre.
class StripFit : public engine::Component {
public:
    float designHeight = 0;
    float minScale = 0.6f;
    float maxScale = 1.3f;

    // The scale for a parent of that size.
    float scaleFor(engine::Vec2 parentSize) const;

protected:
    void onStart() override { apply(); }
    void onLateUpdate() override { apply(); }

private:
    void apply();
};

} // namespace frame
