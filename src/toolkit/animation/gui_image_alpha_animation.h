#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// A yo-yo alpha pulse of the node's image: to `targetAlpha` and back over `duration` each way,
// `loops` times. Each start begins again from the colour the image had when the component was made.
// Disabling the component does not stop it.
//
//   frame->get<GUIImageAlphaAnimation>()->StartAnimation(); // a win shows
//   frame->get<GUIImageAlphaAnimation>()->StopAnimation();  // the win display ends
class GUIImageAlphaAnimation : public engine::Component {
public:
    float targetAlpha = 0;
    float duration = 0;
    float delay = 0;
    bool reSetToOrigin = true;
    bool PlayOnStart = false;
    engine::Ref<engine::Image> image;
    engine::Color originColor;
    int loops = 0;
    engine::Tween tween;

    void StartAnimation();
    void StopAnimation();

protected:
    void onAwake() override;
    void onStart() override;
};

} // namespace toolkit
