#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"

namespace commerce {

// The pop-in and pop-out of a panel of the multiplier wheel. The panel springs from nothing to its
// size when it starts, or each time it is shown when `scaleWhenEnable` is set. `Disappear` shrinks it
// away and hides it; unless told to ignore it, `ViewDidDisappear` is raised a quarter second after
// the panel has gone, which is how the free-spin panel starts the spin.
class bubbleScale : public engine::Component {
public:
    using BubbleScaleAnimationDelegate = engine::Event<>;

    static constexpr float popSeconds = 0.5f;
    static constexpr float announceDelay = 0.25f;

    BubbleScaleAnimationDelegate ViewDidDisappear;
    bool scaleWhenEnable = false;
    // Seconds before the pop-in.
    float delay = 0;

    void Disappear(bool ignoreViewDidDisappear);

protected:
    void onEnable() override;
    void onStart() override;

private:
    void appear();
    void hide();

    engine::Tween scaling_;
};

} // namespace commerce
