#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/animation/image_sprite_animation.h"

#include <cstdint>
#include <vector>

namespace reels3 {

// Chases a row of lights after every win, last to first, until the next paid spin. A new win first
// stops the chase already running, so chases of free-spin wins do not pile up.
class ImageBlinking : public engine::Component {
public:
    static constexpr float restAlpha = 0.3f;

    std::vector<engine::Ref<engine::Image>> allImages;
    engine::Tween winSequence;
    // Enabled while the chase runs.
    engine::Ref<toolkit::ImageSpriteAnimation> vineLight;

    void SlotWinAction(std::int64_t win);
    void StopBlinks();

protected:
    void onStart() override;
    void onDestroy() override;
};

// Racing lights that run while the reels spin.
class RacingLightController : public engine::Component {
public:
    std::vector<engine::Ref<toolkit::GUIImageArrayAlphaAnimation>> sub_lihgts;

    void TurnOnLights();
    void TurnOffLights();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace reels3
