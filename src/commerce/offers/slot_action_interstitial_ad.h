#pragma once

#include "commerce/offers/slot_action_handler.h"

namespace commerce {

// The offer chain's interstitial: shows one through the ad facade and goes on with the chain when
// the facade reports it closed. A service on the root, added on first use.
//
// The facade reports every interstitial of the game (the table games show their own), so the step
// acts only while it holds a continuation.
class SlotActionInterstitialAD : public SlotActionHandler {
public:
    static engine::Ref<SlotActionInterstitialAD> Instance();

    // Shows the interstitial, or, with none loaded, ends the chain at once (and counts the miss,
    // which damps experience).
    void TryShowAD();
    void OnInterstitialEvent();
    bool shouldShowAD() const { return true; }

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    bool DidAdd = false;
};

} // namespace commerce
