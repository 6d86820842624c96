#include "toolkit/animation/gui_anchor_move_sequence_animation.h"

namespace toolkit {

void GUIAnchorMoveSequenceAnimation::cacheTarget() {
    if (!self) self = node();
}

void GUIAnchorMoveSequenceAnimation::build(engine::Sequence& sequence) {
    engine::Vec2 start = self->anchoredPosition();
    for (auto& key : allSequence) {
        auto move = engine::tween::anchorPos(self, key.endValue, key.duration);
        if (key.useEase)
            move.ease(key.ease);
        else
            move.ease(key.curve);
        sequence.append(move);
    }
    if (isLoop) sequence.append(engine::tween::anchorPos(self, start, interval));
}

void GUIAnchorMoveSequenceAnimation::onDisable() {
    if (setToCompletePosition) {
        auto rect = self;
        auto target = completePosition;
        sq.onKill([rect, target] {
            if (rect) engine::tween::anchorPos(rect, target, 0.05f);
        });
    }
    sq.kill(true);
}

} // namespace toolkit
