#include "toolkit/animation/gui_rotate_seqence_animation.h"

namespace toolkit {

void GUIRotateSeqenceAnimation::cacheTarget() {
    if (!self) self = node();
}

void GUIRotateSeqenceAnimation::build(engine::Sequence& sequence) {
    for (auto& key : allSequence) {
        auto turn = engine::tween::rotate(self, key.rotateValue, key.duration, rotateModeOf(key.rotateMode));
        if (key.useEase)
            turn.ease(key.ease);
        else
            turn.ease(key.curve);
        sequence.append(turn);
    }
    if (isLoop) sequence.appendInterval(interval);
}

void GUIRotateSeqenceAnimation::onDisable() {
    if (startFromZero) {
        auto rect = self;
        sq.onKill([rect] {
            if (rect) rect->setWorldEulerAngles({0, 0, 0});
        });
    }
    sq.kill(false);
}

} // namespace toolkit
