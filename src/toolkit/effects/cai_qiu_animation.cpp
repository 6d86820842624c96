/*
 * Turns the two balls by mirrored angles over the same time, and the end of the right ball's turn
 * switches the particle node.
 */
#include "toolkit/effects/cai_qiu_animation.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

void CaiQiuAnimation::swing(float leftAngle, float seconds, bool showParticle) {
    namespace tween = engine::tween;
    tween::rotate(LeftBall, {0, 0, leftAngle}, seconds);
    tween::rotate(RightBall, {0, 0, -leftAngle}, seconds).onComplete([shown = particle, showParticle] {
        if (shown) shown->setActive(showParticle);
    });
}

} // namespace toolkit
