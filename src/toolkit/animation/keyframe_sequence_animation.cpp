/*
 * Schedules Play from either the start or the enabling, never both, since PlayOnEnable decides
 * between them, and lets the subclass fill a fresh sequence on each Play.
 */
#include "toolkit/animation/keyframe_sequence_animation.h"

namespace toolkit {

void KeyframeSequenceAnimation::onStart() {
    cacheTarget();
    if (!PlayOnEnable && playsOnStart()) schedulePlay();
}

void KeyframeSequenceAnimation::onEnable() {
    if (!PlayOnEnable) return;
    cacheTarget();
    schedulePlay();
}

void KeyframeSequenceAnimation::schedulePlay() {
    invoke("Play", delay, &KeyframeSequenceAnimation::Play);
}

void KeyframeSequenceAnimation::Play() {
    cacheTarget();
    sq = engine::tween::sequence(*this);
    build(sq);
    if (isLoop) sq.loops(loops, loopKind());
}

void KeyframeSequenceAnimation::Stop(std::function<void()> stopAction) {
    if (!sq) return;
    // Set before the kill, which is what runs it.
    sq.onKill(std::move(stopAction));
    sq.kill(true);
}

} // namespace toolkit
