#pragma once

#include "engine/scene/component.h"
#include "engine/scene/particles.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace frame {

// Flashes a lobby tile while it is pressed: its particles play and an overlay in `bgColor` fades up
// to 0.618 in 0.15 s and away in 0.35 s.
class SlotMenuTouchController : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<engine::ParticleSystem> ps;
    engine::Color bgColor{1, 1, 1, 1};
    engine::Ref<engine::Image> fadeImage;

    void onPointerDown(const engine::PointerEvent& event) override;
};

} // namespace frame
