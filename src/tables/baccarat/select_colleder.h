#pragma once

#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "engine/ui/pointer.h"

namespace tables {

class BJLMoveTrigger;

// A bet area of the baccarat table: a trigger box that puts the chips landing on it into play, and
// a tap target that places the selected chip there (`BetByPress`).
//
// A chip already in play that is moved onto a second area takes that area only when the table
// allows it (player and banker cannot both be bet); otherwise it keeps the area it had.
class SelectColleder : public engine::Component,
                       public engine::TriggerListener,
                       public engine::PointerDownHandler,
                       public engine::PointerClickHandler {
public:
    int SelectAera = 0;

    void onTriggerEnter(engine::Ref<engine::Collider> other) override;
    void onTriggerStay(engine::Ref<engine::Collider> other) override;
    void onTriggerExit(engine::Ref<engine::Collider> other) override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;

private:
    void takeIntoPlay(BJLMoveTrigger& chip);
    // A press that lifts a chip lying on the area is the chip's, not a new bet.
    bool pressLiftsChip_ = false;
};

} // namespace tables
