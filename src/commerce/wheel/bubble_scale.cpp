/*
 * Scales a panel in and out with one tween at a time, held in scaling_, which each new movement
 * kills first.
 */
#include "commerce/wheel/bubble_scale.h"

#include "engine/timing/tween_node.h"

namespace commerce {

void bubbleScale::onEnable() {
    if (scaleWhenEnable) appear();
}

void bubbleScale::onStart() {
    if (!scaleWhenEnable) appear();
}

void bubbleScale::appear() {
    scaling_.kill();
    node()->setLocalScale({0, 0, 1});
    scaling_ = engine::tween::scale(node(), 1.0f, popSeconds).ease(engine::Ease::OutBack).delay(delay);
}

void bubbleScale::Disappear(bool ignoreViewDidDisappear) {
    scaling_.kill();
    auto self = engine::Ref<bubbleScale>(this);
    scaling_ = engine::tween::scale(node(), 0.0f, popSeconds)
                   .ease(engine::Ease::InBack)
                   .onComplete([self, ignoreViewDidDisappear] {
                       // The panel may be destroyed before a callback runs, so the reference is
                       // tested each time.
                       if (!self) return;
                       if (ignoreViewDidDisappear) {
                           self->hide();
                           return;
                       }
                       self->invoke("announce", announceDelay, [self] {
                           if (!self) return;
                           self->ViewDidDisappear.raise();
                           // A handler of the event may have destroyed the panel.
                           if (self) self->hide();
                       });
                   });
}

void bubbleScale::hide() {
    node()->setActive(false);
    // Restores full size, since without scaleWhenEnable a reshown panel gets no second pop-in and
    // would stay at zero.
    node()->setLocalScale({1, 1, 1});
}

} // namespace commerce
