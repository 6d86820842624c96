#pragma once

#include "engine/ui/button.h"
#include "progression/wheels/prize_wheel.h"

namespace progression {

// The daily bonus wheel of the lobby. It offers itself only on the first lobby start of a new day
// (DailyTaskHandler::isNewDay) and takes one spin in the whole process: the lobby is built anew on
// every return, so the flag that keeps the wheel away once spun lives for the process, not the
// scene. When its prize has counted up it hides and goes.
class DailyBonusController : public PrizeWheel {
public:
    engine::Ref<engine::Node> face;
    engine::Ref<engine::Node> spinButton;
    // The lobby's button that brings the wheel back; greyed out while no wheel is on offer.
    engine::Ref<engine::Button> opener;
    // Puts the wheel away unspun; the lobby's daily bonus button brings it back while it is on offer.
    engine::Ref<engine::Node> closeButton;
    bool isSpin = false;

    // Set once a daily wheel has been spun in this process.
    static inline bool spunToday = false;

    // A new day whose wheel has not been spun.
    static bool offered();
    // Plays "showDailyBonusAnimation" when the wheel is on offer.
    void showDailyBonusAnimation();
    void Close();

protected:
    void onStart() override;
    bool takeSpin() override;
    void afterPaid() override;
    void afterSpinStarts() override;
    float finalPause() const override { return 0.3f; }
    // "hideDailyBonusAnimation", and the wheel goes 2 s later.
    void endStep() override;
};

} // namespace progression
