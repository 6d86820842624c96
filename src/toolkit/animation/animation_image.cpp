#include "toolkit/animation/animation_image.h"

#include <algorithm>

namespace toolkit {

void AnimationImage::onStart() {
    img = get<engine::Image>();
    run(type == AnimationType::FrameByFrame ? frameByFrame() : fillIn());
}

engine::Routine AnimationImage::frameByFrame() {
    while (animationOn) {
        co_await engine::wait(timeInterval + world().random().rangeFloat(-0.5f, 0.5f));
        if (allImages.empty()) continue;
        currentIndex %= int(allImages.size());
        if (img) img->setSprite(allImages[std::size_t(currentIndex)]);
        currentIndex = (currentIndex + 1) % int(allImages.size());
    }
}

engine::Routine AnimationImage::fillIn() {
    if (!img) co_return;
    img->setFillAmount(0);
    while (img && img->fillAmount() < 1) {
        co_await engine::wait(0.02f);
        if (img) img->setFillAmount(std::min(img->fillAmount() + 0.05f, 1.f));
    }
}

} // namespace toolkit
