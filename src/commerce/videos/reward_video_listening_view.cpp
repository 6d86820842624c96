/*
 * Connects a view to the ad controller's close and click events and forwards them to the
 * subclass's two handlers.
 */
#include "commerce/videos/reward_video_listening_view.h"

#include "commerce/ads/admob_controller.h"
#include "frame/application_controller.h"

namespace commerce {

void RewardVideoListeningView::listen() {
    if (listening_) return;
    auto ads = AdmobController::Instance();
    // listening_ stays false without a controller, so a later call can still subscribe.
    if (!ads) return;
    ads->RvAdClosed.add(this, &RewardVideoListeningView::closed);
    ads->RvAdClick.add(this, &RewardVideoListeningView::clicked);
    listening_ = true;
}

void RewardVideoListeningView::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto ads = AdmobController::Instance()) {
        ads->RvAdClosed.remove(this, &RewardVideoListeningView::closed);
        ads->RvAdClick.remove(this, &RewardVideoListeningView::clicked);
    }
}

// A subclass that overrides this must call it, or its handlers stay subscribed.
void RewardVideoListeningView::onDestroy() {
    if (!frame::ApplicationController::AboutToQuit) stopListening();
}

} // namespace commerce
