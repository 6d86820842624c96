#include "progression/rewards/reward_animation_controller.h"

#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"

#include <fmt/format.h>

namespace progression {

using engine::Ease;

void RewardAnimationController::GetNumber(int value) {
    getNumber = value;
    if (NumberText) NumberText->setText(fmt::format("+{}", value));
}

void RewardAnimationController::onAwake() {
    // The scales the layout gave are where the pieces grow to.
    if (GiftImage) giftScale = GiftImage->localScale();
    if (ConfirmBtn) confirmScale = ConfirmBtn->localScale();
}

void RewardAnimationController::onEnable() {
    TouchFlag = false;
    if (GiftImage) {
        engine::tween::killAll(GiftImage);
        GiftImage->setLocalScale(0);
        engine::tween::scale(GiftImage, giftScale, growSeconds)
            .delay(giftDelay)
            .ease(Ease::OutBack)
            .onComplete([this] { run(DelayChangeFlag()); });
    }
    if (ConfirmBtn) {
        engine::tween::killAll(ConfirmBtn);
        ConfirmBtn->setLocalScale(0);
        engine::tween::scale(ConfirmBtn, confirmScale, growSeconds).delay(confirmDelay).ease(Ease::OutBack);
    }
    owner().setAsLastSibling();
}

engine::Routine RewardAnimationController::DelayChangeFlag() {
    co_await engine::wait(DisplayTime);
    TouchFlag = true;
    co_await engine::wait(selfCloseSeconds);
    owner().setActive(false);
}

void RewardAnimationController::Close() {
    if (TouchFlag) owner().setActive(false);
}

} // namespace progression
