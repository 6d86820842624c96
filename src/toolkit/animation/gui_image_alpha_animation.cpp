#include "toolkit/animation/gui_image_alpha_animation.h"

#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

void GUIImageAlphaAnimation::onAwake() {
    image = get<engine::Image>();
    if (image) originColor = image->color();
}

void GUIImageAlphaAnimation::onStart() {
    if (PlayOnStart) invoke("StartAnimation", delay, &GUIImageAlphaAnimation::StartAnimation);
}

void GUIImageAlphaAnimation::StartAnimation() {
    if (!image) return;
    if (tween) {
        tween.kill(true);
        image->setColor(originColor);
    }
    tween = tweenAlpha(image, targetAlpha, duration)
                .loops(loops, engine::LoopType::Yoyo)
                .onKill([self = engine::Ref<GUIImageAlphaAnimation>(this)] {
                    if (self && self->reSetToOrigin && self->image) self->image->setColor(self->originColor);
                });
}

void GUIImageAlphaAnimation::StopAnimation() {
    if (!tween) return;
    tween.kill(true);
    tween = {};
}

} // namespace toolkit
