#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// A pulse while `zoom` is set: scale to `outVec` in 0.3 s, back to `inVec` in 0.3 s, repeated every
// 0.6 s from each enabling. Clearing `zoom` ends it at the next pulse.
class ZoomInZoomOut : public engine::Component {
public:
    engine::Ref<engine::Node> rt;
    engine::Vec3 inVec{1, 1, 1};
    engine::Vec3 outVec{1, 1, 1};
    bool zoom = true;

protected:
    void onEnable() override { run(pulse()); }

private:
    engine::Routine pulse();
};

} // namespace toolkit
