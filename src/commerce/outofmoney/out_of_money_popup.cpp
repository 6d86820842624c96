/*
 * Offers a rewarded video for coins and hides the popup on either way out, holding a listener on
 * the ad facade only from the request until the video closes or the popup is destroyed.
 */
#include "commerce/outofmoney/out_of_money_popup.h"

#include "commerce/ads/admob_controller.h"
#include "frame/player_data.h"

namespace commerce {

void OutOfMoneyPopup::onDestroy() {
    stopListening();
}

void OutOfMoneyPopup::Close() {
    node()->setActive(false);
}

void OutOfMoneyPopup::WatchVideo() {
    auto ads = AdmobController::Instance();
    if (!ads || !ads->IsRewardBasedVideoLoaded()) return;
    // Hidden, not destroyed, so the popup still exists to receive the close event.
    node()->setActive(false);
    // Keeps a single subscription even if another video is asked for before the close event, so
    // one video cannot be paid twice.
    if (!listening_) {
        ads->RvAdClosed.add(this, &OutOfMoneyPopup::admob_RewardedVideoClose);
        listening_ = true;
    }
    ads->ShowRewardBasedVideo();
}

void OutOfMoneyPopup::admob_RewardedVideoClose(bool rewarded) {
    // Comes before the reward test, so that an unrewarded close ends the subscription too.
    stopListening();
    if (!rewarded) return;
    if (auto profile = frame::PlayerData::Instance()) profile->credit(reward, frame::CoinReason::Video);
}

void OutOfMoneyPopup::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto ads = AdmobController::Instance())
        ads->RvAdClosed.remove(this, &OutOfMoneyPopup::admob_RewardedVideoClose);
}

} // namespace commerce
