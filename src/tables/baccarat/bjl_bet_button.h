#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer.h"
#include "tables/common/chip_button.h"

namespace tables {

// A chip button of the baccarat table. A tap selects it for area presses; dragging 50 screen pixels
// away from the press makes one chip of its value that follows the pointer. The all-in button makes
// chips worth every coin not yet bet.
class BJLBetButton : public ChipButton {
public:
    engine::Ref<engine::Node> highlight;
    static constexpr float distanceMin = 50;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onUpdate() override;

private:
    // One held frame of the press: select on the first, make a chip once the pointer is far enough.
    void heldFrame(engine::Vec2 pointer);

    engine::Vec2 touchPoint_{0, 0};
    bool pressed_ = false;
    bool createdBet_ = false;
    bool buttonTapped_ = false;
};

} // namespace tables
