#include "commerce/outofmoney/gui_outof_money_view.h"

#include "commerce/ads/admob_controller.h"
#include "engine/timing/tween_ease.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"

namespace commerce {

void GUIOutofMoneyView::onEnable() {
    node()->setAsLastSibling();
}

void GUIOutofMoneyView::onDestroy() {
    stopListening();
}

void GUIOutofMoneyView::Close() {
    node()->setActive(false);
}

void GUIOutofMoneyView::GoToStore() {
    if (auto store = frame::GUIView::registered(storePath)) {
        frame::GUIView::DisplayExistedView(store, {1, 1, 1}, 0.2f, true, true, false);
    } else if (auto made = frame::GUIView::Display("Canvas", storePath, 0.2f, false, engine::Ease::OutBack,
                                                   true, false)) {
        made->setActive(true);
        frame::GUIView::AddSubview(storePath, made);
    }
    Close();
}

void GUIOutofMoneyView::WatchVideo() {
    auto ads = AdmobController::Instance();
    if (!ads || !ads->IsRewardBasedVideoLoaded()) return;
    node()->setActive(false);
    if (!listening_) {
        ads->RvAdClosed.add(this, &GUIOutofMoneyView::admob_RewardedVideoClose);
        listening_ = true;
    }
    ads->ShowRewardBasedVideo();
}

void GUIOutofMoneyView::admob_RewardedVideoClose(bool rewarded) {
    // Only the video this popup asked for: it stops listening at its close, so a later video of the
    // scene (the double win, say) pays only what its own view pays.
    stopListening();
    if (!rewarded) return;
    if (auto profile = frame::PlayerData::Instance()) profile->Money(profile->Money() + reward);
}

void GUIOutofMoneyView::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto ads = AdmobController::Instance())
        ads->RvAdClosed.remove(this, &GUIOutofMoneyView::admob_RewardedVideoClose);
}

} // namespace commerce
