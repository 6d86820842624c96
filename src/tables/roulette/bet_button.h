#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer.h"
#include "tables/common/chip_button.h"

namespace tables {

// A chip button of the roulette table. Holding it makes one chip of its value, held by the pointer:
// as soon as the pointer has moved 30 screen pixels, or on the 14th held frame, or at once for a
// tap too quick for a held frame. The all-in button's chip is worth every coin not yet bet.
class BetButton : public ChipButton {
public:
    static constexpr float distanceMin = 30;
    static constexpr int framesBeforeChip = 14;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onUpdate() override;

private:
    void heldFrame(engine::Vec2 pointer, bool last);

    engine::Vec2 touchPoint_{0, 0};
    bool pressed_ = false;
    bool createdBet_ = false;
    int timeCount_ = 0;
};

} // namespace tables
