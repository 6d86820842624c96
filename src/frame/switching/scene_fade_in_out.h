#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace frame {

// Fades the scene in from a covering full-screen image: each frame the image's colour moves
// toward clear by `fadeSpeed` times the frame time, and once nearly clear it is switched off.
class SceneFadeInOut : public engine::Component {
public:
    float fadeSpeed = 1.5f;
    bool sceneStarting = true;
    engine::Ref<engine::Image> rawImage;

    // The alpha below which the fade is done.
    static constexpr float doneAlpha = 0.05f;

    // Covers the scene again, one step toward black per call.
    void EndScene();

protected:
    void onStart() override;
    void onUpdate() override;
};

// A black cover over the whole of `canvas` that fades the scene in as it starts. It takes no taps.
engine::Ref<SceneFadeInOut> buildSceneFade(engine::Ref<engine::Node> canvas);

} // namespace frame
