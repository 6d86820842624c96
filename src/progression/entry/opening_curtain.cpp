/*
 * Slides two halves apart on unscaled time each time the component is enabled, then hides them and
 * raises the completion event.
 */
#include "progression/entry/opening_curtain.h"

#include "engine/timing/tween_node.h"

namespace progression {

void OpeningCurtain::onEnable() {
    if (!left || !right) return;
    for (auto* side : {&left, &right}) {
        engine::tween::killAll(*side);
        (*side)->setActive(true);
    }
    left->setAnchoredPosition({-left->size().x / 2, 0});
    right->setAnchoredPosition({right->size().x / 2, 0});
    engine::tween::anchorPosX(left, -left->size().x / 2 - travel, seconds)
        .ease(engine::Ease::InQuad)
        .unscaled();
    // Both halves move for the same time, so the right one's end serves for both and completion is
    // raised once.
    engine::tween::anchorPosX(right, right->size().x / 2 + travel, seconds)
        .ease(engine::Ease::InQuad)
        .unscaled()
        .onComplete([this] {
            left->setActive(false);
            right->setActive(false);
            completion.raise();
        });
}

} // namespace progression
