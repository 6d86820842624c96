#include "toolkit/animation/gui_alpha_seqence_animation.h"

#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

void GUIAlphaSeqenceAnimation::cacheTarget() {
    if (!self) self = get<engine::Image>();
}

void GUIAlphaSeqenceAnimation::build(engine::Sequence& sequence) {
    for (auto& key : allSequence)
        sequence.append(tweenAlpha(self, key.endValue, key.duration));
    if (isLoop) sequence.appendInterval(interval);
}

void GUIAlphaSeqenceAnimation::StopWithOriginAlpha(float time) {
    if (!sq) return;
    auto image = self;
    sq.onKill([image, time] {
        if (image) tweenAlpha(image, 0, time);
    });
    sq.kill(true);
}

void GUIAlphaSeqenceAnimation::onDisable() {
    sq.kill(false);
}

} // namespace toolkit
