#pragma once

#include "engine/scene/component.h"
#include "engine/scene/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace frame {

// Pulses the bloom of the lobby's background canvas: the glow rises and falls over about 1.28 s
// and stays dark as long again, 30 times a second on scaled time, from its start to the scene's end.
class HomeBackground : public engine::Component {
public:
    // The canvas whose bloom pulses.
    engine::Ref<engine::Canvas> postProcessing;
    engine::BloomSettings bloom;
    float angle = 0;
    float add = 0.06283186f;
    float max = 4;

    static constexpr float updateInterval = 0.033333335f;

    void UpdateBloom();

protected:
    void onStart() override;
};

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
