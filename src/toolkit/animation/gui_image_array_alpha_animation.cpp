#include "toolkit/animation/gui_image_array_alpha_animation.h"

#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

void GUIImageArrayAlphaAnimation::onStart() {
    if (!PlayOnEnable && playOnStart) Play();
}

void GUIImageArrayAlphaAnimation::onEnable() {
    if (PlayOnEnable) Play();
}

void GUIImageArrayAlphaAnimation::Play() {
    sequence = engine::tween::sequence(*this);
    for (auto& image : allImages) {
        if (!image) continue;
        image->setAlpha(StartAlpha);
        float back = completeAlpha, backDuration = completeAlphaDuraion, wait = eachImageDelay;
        sequence.append(
            tweenAlpha(image, targetAlpha, targetAlphaDuration).onComplete([image, back, backDuration, wait] {
                if (image) tweenAlpha(image, back, backDuration).delay(wait);
            }));
    }
    if (isLoop) sequence.appendInterval(loopInterval).loops(loops, engine::LoopType::Restart);
}

void GUIImageArrayAlphaAnimation::dimAll() {
    for (auto& image : allImages)
        if (image) image->setAlpha(completeAlpha);
}

void GUIImageArrayAlphaAnimation::Stop() {
    sequence.kill(false);
    dimAll();
}

void GUIImageArrayAlphaAnimation::StopUntilComplete(bool UntilComplete) {
    sequence.onKill([this] { dimAll(); });
    sequence.kill(UntilComplete);
}

} // namespace toolkit
