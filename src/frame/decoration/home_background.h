#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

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

} // namespace frame
