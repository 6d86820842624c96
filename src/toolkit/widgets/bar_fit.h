#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace widgets {

// Keeps a bar's controls, laid out along a bar of `designWidth`, from running into one another on a
// narrower screen: when the bar is narrower, every control shrinks by the same share, and so does its
// offset from its anchor, so that the whole row is the design row scaled down. A bar at least as wide
// as the design keeps its layout, its edge controls following the edges. The controls are the bar's
// children placed at a point, and the children of those that span its width.
class BarFit : public engine::Component {
public:
    float designWidth = 1280;

    // The share the controls are drawn at now.
    float scale() const;

protected:
    void onStart() override;
    void onLateUpdate() override { apply(); }

private:
    struct Placed {
        engine::Ref<engine::Node> node;
        engine::Vec2 position;
        engine::Vec3 scale;
    };
    std::vector<Placed> placed_;
    float applied_ = 0;

    void apply();
};

} // namespace widgets
