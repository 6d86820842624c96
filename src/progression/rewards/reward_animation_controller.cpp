/*
 * Runs one showing of the reward popup from onEnable to onDisable. The pieces grow in, TouchFlag
 * then opens both button actions, and deactivating the node ends the showing whichever way it
 * closes. The ad events are subscribed only when a video is asked for and dropped on disable, so a
 * video's end reaches only the showing that started it.
 */
#include "progression/rewards/reward_animation_controller.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"

#include <fmt/format.h>

namespace progression {

using engine::Ease;

void RewardAnimationController::GetNumber(int value) {
    getNumber = value;
    if (NumberText) NumberText->setText(fmt::format("+{}", value));
}

// Has to run before the first onEnable, because grow() sets the scales to 0 and the layout's
// values could not be read afterwards.
void RewardAnimationController::onAwake() {
    // The scales the layout gave are where the pieces grow to.
    if (GiftImage) giftScale = GiftImage->localScale();
    if (ConfirmBtn) confirmScale = ConfirmBtn->localScale();
    if (VideoBtn) videoScale = VideoBtn->localScale();
}

engine::Tween RewardAnimationController::grow(const engine::Ref<engine::Node>& piece, engine::Vec3 to,
                                              float delay) {
    // A tween left from an earlier showing would pull the piece's scale against the new one.
    engine::tween::killAll(piece);
    piece->setLocalScale(0);
    return engine::tween::scale(piece, to, growSeconds).delay(delay).ease(Ease::OutBack);
}

void RewardAnimationController::onEnable() {
    TouchFlag = false;
    videoAsked = false;
    if (GiftImage) {
        // Taps count from about 1.2 s after enabling: 0.3 delay, 0.3 growth, then DisplayTime of
        // 0.6. Only this completion leads to TouchFlag, so the popup depends on GiftImage being
        // set.
        grow(GiftImage, giftScale, giftDelay).onComplete([this] { run(DelayChangeFlag()); });
    }
    if (ConfirmBtn) grow(ConfirmBtn, confirmScale, confirmDelay);
    owner().setAsLastSibling();

    auto ads = commerce::AdmobController::Instance();
    const bool video = VideoBtn && ads && ads->IsRewardBasedVideoLoaded();
    offerVideo(video);
    if (video) grow(VideoBtn, videoScale, confirmDelay);
}

void RewardAnimationController::offerVideo(bool offered) {
    if (ConfirmBtn) {
        auto at = ConfirmBtn->localPosition();
        at.x = offered ? confirmBesideVideoX : 0;
        ConfirmBtn->setLocalPosition(at);
    }
    if (VideoBtn) VideoBtn->setActive(offered);
}

void RewardAnimationController::onDisable() {
    // A video still open belongs to the showing that just ended.
    unsubscribe();
}

engine::Routine RewardAnimationController::DelayChangeFlag() {
    co_await engine::wait(DisplayTime);
    TouchFlag = true;
    // This tests whether a video button is wired, not whether it is shown, so a popup with a
    // hidden one still waits for confirm.
    if (VideoBtn) co_return;
    co_await engine::wait(selfCloseSeconds);
    owner().setActive(false);
}

void RewardAnimationController::Close() {
    if (TouchFlag) owner().setActive(false);
}

void RewardAnimationController::Video() {
    if (!TouchFlag || videoAsked) return;
    auto ads = commerce::AdmobController::Instance();
    if (!ads) return;
    videoAsked = true;
    offerVideo(false);
    commerce::FlurryManager::Instance()->RewardVideoShow(Where);
    ads->RvAdClosed.add(this, &RewardAnimationController::OnRvEnd);
    ads->RvAdClick.add(this, &RewardAnimationController::OnRewardVideoClick);
    ads->ShowRewardBasedVideo();
}

void RewardAnimationController::OnRvEnd(bool rewarded) {
    // A video that ends without a reward still closes the popup, only without the bonus.
    if (rewarded) {
        commerce::FlurryManager::Instance()->RewardVideoComplete(Where);
        auto player = frame::PlayerData::Instance();
        player->credit(videoBonus, frame::CoinReason::Video);
    }
    unsubscribe();
    owner().setActive(false);
}

void RewardAnimationController::OnRewardVideoClick() {
    commerce::FlurryManager::Instance()->RewardVideoClick(Where);
}

// Runs on every disable, also when no video was asked for, so it relies on removing an absent
// handler being harmless.
void RewardAnimationController::unsubscribe() {
    if (auto ads = commerce::AdmobController::Instance()) {
        ads->RvAdClosed.remove(this, &RewardAnimationController::OnRvEnd);
        ads->RvAdClick.remove(this, &RewardAnimationController::OnRewardVideoClick);
    }
}

} // namespace progression
