#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"
#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/animation/material_property_animation.h"

#include <vector>

namespace reels3::super_combo_respin {

class SuperComboProgress;

// One multiplier icon of the progress bar, wired in the bar's template. Icon k stands for
// multiplier k + 1.
struct ComboProgressMulIcon {
    // Runs the icon's step routines; the bar sets itself at start.
    engine::Ref<SuperComboProgress> mono;
    engine::Ref<engine::Node> self;
    engine::MaterialPtr mainImageMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> mainImageMaterialAnimation;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> backgroundImage; // optional
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Node> frontRect;
    engine::Ref<engine::Node> mainImageDuplicateObject;
    engine::Ref<engine::Node> mulIconEffectParticleObject;
    engine::Ref<toolkit::GUIImageArrayAlphaAnimation> arrowAnimation; // optional
    float defaultBrightnessValue = 0.5f;
    float minBrightnessValue = 0.4f;
    float maxBrightnessValue = 1.2f;
    float beyondMaxBrightnessValue = 1.5f;

    // Unlit: normal size, dim, no flash, no background, no arrow, no payout effect.
    void ResetToDefault();
    void SetToMin();
    // One flash up to the maximum brightness and back to the default, after `delay` s.
    void mulIconBrightnessMaxToDefault(float delay);
    // Restarts the arrow's chase after `delay` s.
    void TriggerArrowAnimation(float delay);
    // Lights the icon: it swells with a flash and stays bright with its background tinted.
    void SingleMulAnimation();
    // The payout effect on the icon, until the next reset.
    void MulEffectAnimation();

private:
    void brightness(float value) const;
};

// The multiplier progress bar over SuperComboRespin's reels, on the root of the template
// "fire_cannon/Prefabs/SuperComboRespin/win_progress". It only listens to the machine: a chain's
// start sweeps light over the icons and lights the first, each higher multiplier lights the next
// icon, the multiplier being paid shows its effect, and the end of a chain resets the bar.
class SuperComboProgress : public engine::Component {
public:
    static constexpr const char* respinClip = "SuperComboRespin/scr_respin";
    static constexpr int sweeps = 3;
    static constexpr float sweepDelay = 1;
    static constexpr float sweepInterval = 0.6f;
    static constexpr float iconStagger = 0.1f;

    std::vector<ComboProgressMulIcon> allMulsIcon;
    engine::Ref<engine::AudioSource> RespinVoice;

    void updateUIForMul(int mul);
    void OnRespinTrigger();
    void AnimationIconForMul(int mul);
    void AnimationMulIcon(int mul);
    void setToDefalut();

    engine::Routine invokeAnimationOneByOneFor(int count);
    engine::Routine restartArrow(engine::Ref<toolkit::GUIImageArrayAlphaAnimation> arrow, float delay);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void setMulMono();
    void animationOneByOne();
};

} // namespace reels3::super_combo_respin
