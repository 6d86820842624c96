#pragma once

#include "engine/scene/component.h"

namespace widgets {

// Keeps a block laid out at a fixed design size wholly inside its parent on every screen shape:
// each step it scales the node uniformly so that its size fits the parent's rectangle (minus the
// margins), never above `maxScale`. A grid of covers built for 16:9 so stays whole on a 4:3 tablet
// and on a 20:9 phone, without stretching anything.
//
// With `cover` it scales the other way, so the node covers the whole parent (a background whose
// middle shows on narrow screens).
class ScaleToFit : public engine::Component {
public:
    engine::Vec2 margin{0, 0}; // kept free on each side, in the parent's units
    float maxScale = 1;
    bool cover = false;

    // The scale that fits now.
    float fittingScale() const;

protected:
    void onStart() override { apply(); }
    void onLateUpdate() override { apply(); }

private:
    void apply();
};

} // namespace widgets
