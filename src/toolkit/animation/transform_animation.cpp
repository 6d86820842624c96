/*
 * Builds a tween for the property chosen by type, starting from the recorded origin, so that
 * repeated enabling does not drift. tr keeps the running tween for a restart or a stop.
 */
#include "toolkit/animation/transform_animation.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

engine::Vec3 TransformAnimation::current() const {
    switch (type) {
    case Type::scale:
        return owner().localScale();
    case Type::rotate:
        return owner().localEulerAngles();
    case Type::translate:
        return owner().localPosition();
    }
    return {};
}

void TransformAnimation::put(engine::Vec3 value) {
    switch (type) {
    case Type::scale:
        owner().setLocalScale(value);
        break;
    case Type::rotate:
        owner().setLocalEulerAngles(value);
        break;
    case Type::translate:
        owner().setLocalPosition(value);
        break;
    }
}

engine::Tween TransformAnimation::StartAnima() {
    // The recorded value belongs to the type of that moment; after a change of type, backupOrigin
    // must be set again for origin to match.
    if (backupOrigin) {
        origin = current();
        backupOrigin = false;
    }
    // Completed before the origin is put back, as completing would otherwise move the node off it.
    if (tr && tr.isPlaying()) tr.complete();
    put(origin);
    auto rect = node();
    switch (type) {
    case Type::scale:
        tr = engine::tween::scale(rect, targetValue, duration);
        break;
    case Type::rotate:
        tr = engine::tween::rotate(rect, targetValue, duration, engine::RotateMode::FastBeyond360);
        break;
    case Type::translate:
        tr = engine::tween::move(rect, targetValue, duration);
        break;
    }
    tr.ease(ease).delay(delay).unscaled(isIndependUpdate);
    if (loops > 1 || loops == -1) tr.loops(loops, engine::LoopType::Restart);
    return tr;
}

void TransformAnimation::StopAnima() {
    if (!tr) return;
    tr.kill(false);
    tr = {};
}

} // namespace toolkit
