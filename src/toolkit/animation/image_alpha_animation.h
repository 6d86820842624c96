#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// Fades the node's image from its first colour to `finalAlpha` each time the node is enabled, after
// `delay` s, on unscaled time with `isIndependUpdate`. AnimaToTarget and AnimaToOrigin show and hide
// the node with the fade; they suit buttons.
class ImageAlphaAnimation : public engine::Component {
public:
    float finalAlpha = 0.6f;
    float duration = 0.3f;
    float delay = 0;
    bool isIndependUpdate = false;
    engine::Ref<engine::Image> image;
    engine::Tween tr;
    engine::Color originColor;

    // Activates the node, which starts the fade.
    void AnimaToTarget() { owner().setActive(true); }
    // Fades back to the first alpha, then deactivates the node.
    void AnimaToOrigin();

protected:
    void onAwake() override;
    void onEnable() override;
};

} // namespace toolkit
