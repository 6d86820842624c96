/*
 * Hands the stored setting to the node's MaterialPropertyAnimation through a delayed call named
 * PlayAnimation, repeated when isLoop is set. currentLoop counts the runs, and the call cancels
 * itself once they are used up.
 */
#include "toolkit/animation/material_property_animation_controller.h"

namespace toolkit {

engine::Ref<MaterialPropertyAnimation> MaterialPropertyAnimationController::materialAnimation() {
    if (!animation_) animation_ = get<MaterialPropertyAnimation>();
    return animation_;
}

void MaterialPropertyAnimationController::onStart() {
    if (playOnStart) play();
}

void MaterialPropertyAnimationController::onEnable() {
    if (playOnEnable) play();
}

void MaterialPropertyAnimationController::onDisable() {
    cancelInvoke("PlayAnimation");
    currentLoop = 0;
}

void MaterialPropertyAnimationController::play() {
    if (!isLoop) {
        invoke("PlayAnimation", delay, &MaterialPropertyAnimationController::PlayAnimation);
        return;
    }
    currentLoop = 0;
    invokeRepeating("PlayAnimation", delay, interval, &MaterialPropertyAnimationController::PlayAnimation);
}

void MaterialPropertyAnimationController::PlayAnimation() {
    if (isLoop) {
        // Checked before counting: with 3 loops the calls at counts 0, 1 and 2 play, and the
        // fourth only cancels. With 0 loops nothing plays.
        if (loops != -1 && currentLoop == loops) {
            cancelInvoke("PlayAnimation");
            return;
        }
        ++currentLoop;
    }
    auto animation = materialAnimation();
    if (!animation) return;
    auto& s = animationSetting;
    // Each handover restarts the pulse, cutting off one still running.
    animation->AnimationFloatProperty(s.target, s.valueName, s.maxVal, s.minVal, s.duration, s.loops,
                                      s.complete, s.delay, true, 1);
}

} // namespace toolkit
