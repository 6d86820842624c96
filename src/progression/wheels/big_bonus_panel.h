#pragma once

#include "engine/core/random.h"
#include "progression/wheels/prize_wheel.h"

#include <cstdint>
#include <string_view>

namespace progression {

// The mega-bonus wheel that every fifth 2-hour collection opens. Each activation takes one spin:
// more taps on the spin button while it turns, or after, change nothing. It reports its prize as
// the fifth mega-bonus stage and, once the prize has counted up, closes itself.
class BigBonusPanel : public PrizeWheel {
public:
    // The wheel's owed round. Opening the wheel spends the mega-bonus progress, so the opening holds
    // the wheel (`holdShown`) until its spin draws the prize; a restart in between has the wheel
    // spun by `settleHeldWheel`.
    static constexpr const char* round = "MegaBonus.Wheel";
    static void holdShown();
    // Spins a held wheel by the wheel's table and returns its prize.
    static std::int64_t settleHeldWheel(std::string_view state, engine::Random& random);

    // The part of the panel that grows in and out.
    engine::Ref<engine::Node> face;
    // The spin button, hidden once the spin starts.
    engine::Ref<engine::Node> spinButton;

    void Hide();

protected:
    void onEnable() override;
    bool takeSpin() override;
    const char* owedRound() const override { return round; }
    void afterSpinStarts() override;
    void afterPaid() override;
    float finalPause() const override { return 0.25f; }
    // "BigBonusKieda": the wheel shrinks away, then Hide.
    void endStep() override;

private:
    bool spun_ = false;
};

} // namespace progression
