#pragma once

#include "engine/core/event.h"
#include "engine/scene/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace classic {

// A tappable coin of a scene bonus: it turns over with its animator ("rotate"), sparkles when it
// rests face up, and tells its listeners when it is tapped.
class MageBonusCoins : public engine::Component, public engine::PointerClickHandler {
public:
    using CoinTouchDelegate = engine::Event<>;

    engine::Ref<engine::Image> coin;
    engine::Ref<engine::Node> Particle;
    engine::Ref<engine::Animator> animator;
    bool particleOn = false;
    CoinTouchDelegate CoinTouchEvent;

    void PlayReverseAnimation();
    void PlayRotateAnimation();
    // The end of the coin's animation.
    void AnimatorEnd();
    void hideCoins();
    void ShowCoins();

    void onPointerClick(const engine::PointerEvent& event) override;

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace classic
