#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

#include <functional>

namespace frame {

// The experience bar: a fill that grows with a tween while a light sweeps across it and a bubble
// crosses it, each time the experience changes.
//
// The component is enabled only while a sweep runs (author it disabled): enabling it shows the
// bright copy of the bar, its bright border and the sweeping light, and disabling it hides them
// again, so between sweeps only the plain fill shows.
class LevelSweapLight : public engine::Component {
public:
    engine::Ref<engine::Image> normalBar;        // fills with a tween
    engine::Ref<engine::Image> brightnessBar;    // set to the new fill at once, faded with the sweep
    engine::Ref<engine::Image> brightnessBorder; // faded with the sweep
    engine::Ref<engine::Node> sweapTf;           // the light, its pivot at the bar's left end
    engine::Ref<engine::Image> sweapImg;
    engine::Ref<engine::Image> bubleSweap;

    float levelUpProgress = 0;
    float targetLevelUpProgress = 0;
    bool withAnimation = false;
    // Seconds of one sweep; the fill takes twice as long.
    float duration = 0.8f;
    float sweapProgress = 0;
    // The sweep's brightest moment, and the moment the light reaches full width, as shares of it.
    float maxPowerProgress = 0.8f;
    float maxScaleProgress = 0.5f;
    // The light's greatest alpha.
    float maxPower = 0.8f;
    float time = 0;
    engine::Tween fillAmountTweener;
    // Where the bubble sets off and where it vanishes, as local x in its parent.
    float bubbleFromX = -600;
    float bubbleToX = -150;

    // Shows a fill from 0 to 1. Without animation it only sets both fills. With it, the fill tweens
    // there (from 0 when it is below the one shown, as after a level-up) under a fresh sweep.
    void SetLevelUpProgress(float levelUpProgress, bool withAnimation);

    // Fades an image in over 0.6 s and out over 0.4 s, calling the optional callbacks on each step
    // of the two fades.
    static void FadeImage(const engine::Ref<engine::Image>& image, std::function<void()> onFadeIn = {},
                          std::function<void()> onFadeOut = {});

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void showSweepParts(bool shown);
};

} // namespace frame
