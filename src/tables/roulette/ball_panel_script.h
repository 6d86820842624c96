#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/component.h"

namespace tables {

// On the ball's animated node of the roulette wheel: its animation's stop event hands the result
// over to the table.
class BallPanelScript : public engine::Component {
public:
    engine::Ref<engine::Animator> anima;

    void ballStopEvent();

protected:
    void onAwake() override;
};

} // namespace tables
