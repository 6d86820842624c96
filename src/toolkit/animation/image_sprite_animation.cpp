#include "toolkit/animation/image_sprite_animation.h"

namespace toolkit {

void ImageSpriteAnimation::onEnable() {
    frameIndex = startFrame;
    completeLoops = 0;
    if (frames.empty()) return;
    invokeRepeating("DecideAnimation", 0, duration / float(frames.size()),
                    &ImageSpriteAnimation::DecideAnimation);
}

void ImageSpriteAnimation::DecideAnimation() {
    if (loops == -1 || completeLoops != loops) {
        if (image && frameIndex >= 0 && frameIndex < int(frames.size()))
            image->setSprite(frames[std::size_t(frameIndex)]);
        if (++frameIndex >= int(frames.size())) {
            frameIndex = 0;
            ++completeLoops;
        }
        return;
    }
    cancelInvoke("DecideAnimation");
    if (onComplete) onComplete();
}

} // namespace toolkit
