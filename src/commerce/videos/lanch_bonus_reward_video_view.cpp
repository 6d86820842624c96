/*
 * Turns the chest's one choice into a payout or a plain close. The view listens from its start,
 * Open asks for the video, and the close event comes back through OnRewardVideo, which pays and
 * destroys the node. didChoose stops a second tap, closed_ a second ending.
 */
#include "commerce/videos/lanch_bonus_reward_video_view.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "frame/player_data.h"

namespace commerce {

void LanchBonusRewardVideoView::onStart() {
    listen();
}

void LanchBonusRewardVideoView::Open() {
    if (didChoose) return;
    didChoose = true;
    FlurryManager::Instance()->RewardVideoShow(where);
    // With no ad controller no close event can arrive, so the unpaid ending is run directly.
    if (auto ads = AdmobController::Instance())
        ads->ShowRewardBasedVideo();
    else
        OnRewardVideo(false);
}

void LanchBonusRewardVideoView::Skip() {
    if (didChoose) return;
    didChoose = true;
    closed_ = true;
    stopListening();
    engine::destroy(node(), closeDelay);
}

void LanchBonusRewardVideoView::OnRewardVideo(bool success) {
    if (closed_) return;
    closed_ = true;
    stopListening();
    if (success) {
        FlurryManager::Instance()->RewardVideoComplete(where);
        if (auto profile = frame::PlayerData::Instance()) profile->credit(reward, frame::CoinReason::Video);
    }
    engine::destroy(node(), closeDelay);
}

void LanchBonusRewardVideoView::OnRewardVideoClick() {
    FlurryManager::Instance()->RewardVideoClick(where);
}

} // namespace commerce
