/*
 * Brings a double-win offer to a single outcome. Open and Skip lock each other out through didOpen
 * and didSkip, and the video's result arrives in OnRewardVideo. Whichever outcome comes first sets
 * decided_, stops the listening, raises its event and schedules the node's destruction.
 */
#include "commerce/videos/double_player_bonus_reward_video_view.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"

namespace commerce {

void DoublePlayerBonusRewardVideoView::SetWhere(std::string_view where) {
    // Kept for the click report in Open, which is left out when no place was set.
    fromWhere = where;
    FlurryManager::Instance()->ShowDoubleWindow(where);
}

void DoublePlayerBonusRewardVideoView::onStart() {
    invoke("delayLoadAction", 0.1f, &DoublePlayerBonusRewardVideoView::delayLoadAction);
}

void DoublePlayerBonusRewardVideoView::delayLoadAction() {
    // Reached from the timer and from Open. A skip within the first 0.1 s has already decided, and
    // the view must not start listening after that.
    if (!decided_) listen();
}

void DoublePlayerBonusRewardVideoView::Open() {
    if (didOpen || didSkip) return;
    didOpen = true;
    // Listening has to begin before the video is shown, or a quick close could be missed.
    delayLoadAction();
    auto flurry = FlurryManager::Instance();
    flurry->RewardVideoShow(doubleWinWhere);
    if (!fromWhere.empty()) flurry->ShowDoubleWindowClick(fromWhere);
    // Without an ad controller no close would ever arrive, so the offer fails at once.
    if (auto ads = AdmobController::Instance())
        ads->ShowRewardBasedVideo();
    else
        onRewardVideoFail();
}

void DoublePlayerBonusRewardVideoView::Skip() {
    if (didOpen || didSkip) return;
    didSkip = true;
    onRewardVideoFail();
}

void DoublePlayerBonusRewardVideoView::OnRewardVideo(bool success) {
    if (success)
        onRewardVideoSuccess();
    else
        onRewardVideoFail();
}

void DoublePlayerBonusRewardVideoView::OnRewardVideoClick() {
    FlurryManager::Instance()->RewardVideoClick(doubleWinWhere);
}

void DoublePlayerBonusRewardVideoView::onRewardVideoSuccess() {
    if (decided_) return;
    // Set before the event is raised, so a handler that leads back here cannot cause a second
    // outcome.
    decided_ = true;
    stopListening();
    FlurryManager::Instance()->RewardVideoComplete(doubleWinWhere);
    rewardVideoSuccessAction.raise();
    closeSoon();
}

void DoublePlayerBonusRewardVideoView::onRewardVideoFail() {
    if (decided_) return;
    decided_ = true;
    stopListening();
    rewardVideoFailAction.raise();
    closeSoon();
}

void DoublePlayerBonusRewardVideoView::closeSoon() {
    engine::destroy(node(), closeDelay);
}

} // namespace commerce
