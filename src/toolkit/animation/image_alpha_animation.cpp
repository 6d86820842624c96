#include "toolkit/animation/image_alpha_animation.h"

#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

void ImageAlphaAnimation::onAwake() {
    image = get<engine::Image>();
    if (image) originColor = image->color();
}

void ImageAlphaAnimation::onEnable() {
    if (!image) return;
    image->setColor(originColor);
    tr = tweenAlpha(image, finalAlpha, duration).delay(delay).unscaled(isIndependUpdate);
}

void ImageAlphaAnimation::AnimaToOrigin() {
    if (!image) return;
    tr = tweenAlpha(image, originColor.a, duration).unscaled(isIndependUpdate).onComplete([node = node()] {
        if (node) node->setActive(false);
    });
}

} // namespace toolkit
