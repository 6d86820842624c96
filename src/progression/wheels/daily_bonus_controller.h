#pragma once

#include "engine/ui/button.h"
#include "progression/wheels/prize_wheel.h"

namespace progression {

// The daily bonus wheel of the lobby. A new day (the lobby's day test) puts the day's wheel on offer,
// and it stays on offer, across returns to the lobby and relaunches alike, until it is spun: the
// offer is stored, and the spin takes it back in the step that draws the prize and records it as
// owed. So a cut before the spin leaves the wheel on the lobby's button, and a cut after it pays
// the prize at the next launch and offers nothing more. It shows itself in every lobby of the run
// that found the new day; later runs bring it up from the button. When its prize has counted up it
// hides and goes.
class DailyBonusController : public PrizeWheel {
public:
    // Present while the day's wheel is on offer and unspun.
    static constexpr const char* onOfferKey = "DailyWheelOnOffer";

    engine::Ref<engine::Node> face;
    engine::Ref<engine::Node> spinButton;
    // The lobby's button that brings the wheel back; greyed out while no wheel is on offer.
    engine::Ref<engine::Button> opener;
    // Puts the wheel away unspun; the lobby's daily bonus button brings it back while it is on offer.
    engine::Ref<engine::Node> closeButton;
    bool isSpin = false;

    // Puts the day's wheel on offer: the lobby's day test found a new day.
    static void offerTheDaysWheel();
    // The day's wheel has not been spun.
    static bool offered();
    // Plays "showDailyBonusAnimation" when the wheel is on offer.
    void showDailyBonusAnimation();
    void Close();

protected:
    void onStart() override;
    bool takeSpin() override;
    const char* owedRound() const override { return "DailyBonus.Wheel"; }
    void afterPaid() override;
    void afterSpinStarts() override;
    float finalPause() const override { return 0.3f; }
    // "hideDailyBonusAnimation", and the wheel goes 2 s later.
    void endStep() override;
};

} // namespace progression
