/*
 * Ties a double-your-win view to the offer chain: the view's success event only sets a flag, and
 * the destruction of this component acts on it, first with the payment and then with the next
 * step.
 */
#include "commerce/offers/slot_action_double_window_attach.h"

#include "commerce/videos/double_player_bonus_reward_video_view.h"
#include "frame/application_controller.h"

namespace commerce {

void SlotActionDoubleWindowAttach::onStart() {
    if (auto view = owner().get<DoublePlayerBonusRewardVideoView>()) {
        auto self = engine::Ref<SlotActionDoubleWindowAttach>(this);
        view->rewardVideoSuccessAction.add([self] {
            if (self) self->didWatchVideo = true;
        });
    }
}

void SlotActionDoubleWindowAttach::TryDoSuccessAction() {
    if (!didWatchVideo || !SuccessAction) return;
    // Emptied before the call, so a repeated or nested call pays nothing more.
    auto pay = std::exchange(SuccessAction, nullptr);
    pay();
}

void SlotActionDoubleWindowAttach::onDestroy() {
    if (frame::ApplicationController::AboutToQuit) return;
    // A watched video is paid even when the scene goes with the view.
    TryDoSuccessAction();
    if (world().sceneUnloading()) {
        deliverAction.clear();
        return;
    }
    continueChain();
}

} // namespace commerce
