/*
 * Shows an interstitial as one step of the offer chain and waits for the facade's close event,
 * subscribed to on awake, before going on through continueChain.
 */
#include "commerce/offers/slot_action_interstitial_ad.h"

#include "commerce/ads/admob_controller.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"

namespace commerce {

engine::Ref<SlotActionInterstitialAD> SlotActionInterstitialAD::Instance() {
    return frame::addRootService<SlotActionInterstitialAD>();
}

void SlotActionInterstitialAD::onAwake() {
    // DidAdd stays false when there is no ad controller on awake, and TryShowAD then takes the
    // miss path.
    if (DidAdd) return;
    if (auto ads = AdmobController::Instance()) {
        ads->ItAdClosed.add(this, &SlotActionInterstitialAD::OnInterstitialEvent);
        DidAdd = true;
    }
}

void SlotActionInterstitialAD::onDestroy() {
    if (auto ads = AdmobController::Instance())
        ads->ItAdClosed.remove(this, &SlotActionInterstitialAD::OnInterstitialEvent);
}

void SlotActionInterstitialAD::TryShowAD() {
    auto ads = AdmobController::Instance();
    auto profile = frame::PlayerData::Instance();
    if (ads && DidAdd && ads->IsInterstitialLoaded()) {
        if (profile) profile->notAdCount = 0;
        ads->ShowInterstitial();
        return;
    }
    // A miss runs the continuation directly, so the actions after this one are skipped, whereas a
    // closed ad goes on to them.
    if (profile) ++profile->notAdCount;
    DoDeliverAction();
}

void SlotActionInterstitialAD::OnInterstitialEvent() {
    if (deliverAction) continueChain();
}

} // namespace commerce
