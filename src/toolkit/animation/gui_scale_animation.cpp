#include "toolkit/animation/gui_scale_animation.h"

namespace toolkit {

void GUIScaleAnimation::cacheTarget() {
    if (!self) self = node();
}

void GUIScaleAnimation::build(engine::Sequence& sequence) {
    engine::Vec3 start = self->localScale();
    for (auto& key : allSequence)
        sequence.append(engine::tween::scale(self, key.endValue, key.duration));
    if (isLoop) sequence.append(engine::tween::scale(self, start, interval));
}

void GUIScaleAnimation::onDisable() {
    sq.kill(true);
}

} // namespace toolkit
