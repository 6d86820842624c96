#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace reels3 {

// Makes the machine frame's glow breathe while the machine is idle and holds it bright while the
// reels spin. A theme's decoration template carries it; its sprites come from the scene table's
// "lineHalo" sheet (3 middle, 4 bottom, 5 top, 0-2 the corner lights).
class SlotFrameHalo : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> topImgs;
    std::vector<engine::Ref<engine::Image>> bottomImgs;
    std::vector<engine::Ref<engine::Image>> middleImages;
    std::vector<engine::Ref<engine::Image>> haloAtTopAndBottom;
    // The glow material ("_Brightness") the frame lights draw with.
    engine::MaterialPtr haloMaterial;
    float currentBrightness = 1;
    float startValue = 1;
    float maxValue = 1.5f;
    float minValue = 0.9f;
    // Seconds of one half-cycle.
    float deltaTime = 2;
    bool brightnessIncrese = true;
    // Share of a half-cycle per frame, from the frame time sampled at start.
    float t = 0;
    int process = 0;
    bool isSpinning = false;

    void slotSpinning();
    void spinStop();
    // Pauses the pulse for a while.
    void sleepForTime(float sleepDuration);
    // The theme's dressing: no middle lights, and the top and bottom rows at these heights.
    void HideMiddleImages();
    void SetUpLightY(float yPos);
    void SetDownLightY(float yPos);

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};

} // namespace reels3
