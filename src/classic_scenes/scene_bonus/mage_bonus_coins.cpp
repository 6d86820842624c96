/*
 * Drives a coin's turn through the animator's `rotate` flag and its particles. A tap starts the
 * reverse turn and raises the event; when an animation state ends, the flag decides whether the
 * particles stay on, and `ShowCoins` goes by that remembered state after hiding.
 */
#include "classic_scenes/scene_bonus/mage_bonus_coins.h"

namespace classic {

namespace {

constexpr const char* rotate = "rotate";

} // namespace

void MageBonusCoins::onStart() {
    if (!animator) animator = get<engine::Animator>();
    if (animator) {
        // Stays still until `PlayRotateAnimation` enables it.
        animator->setEnabled(false);
        animator->onStateEnd.addFor(*this, [this](const std::string&) { AnimatorEnd(); });
    }
    if (Particle) Particle->setActive(true);
}

void MageBonusCoins::onDestroy() {
    CoinTouchEvent.clear();
}

void MageBonusCoins::onPointerClick(const engine::PointerEvent&) {
    // Comes first, so a listener that starts a new rotation has the last word on the flag.
    PlayReverseAnimation();
    CoinTouchEvent.raise();
}

void MageBonusCoins::PlayReverseAnimation() {
    if (Particle) Particle->setActive(true);
    if (!animator) return;
    animator->speed = 1;
    animator->setBool(rotate, false);
}

void MageBonusCoins::PlayRotateAnimation() {
    if (!animator) return;
    animator->setEnabled(true);
    animator->speed = 1;
    animator->setBool(rotate, true);
}

void MageBonusCoins::AnimatorEnd() {
    particleOn = animator && animator->getBool(rotate);
    if (Particle) Particle->setActive(particleOn);
}

void MageBonusCoins::hideCoins() {
    if (coin) coin->setEnabled(false);
    if (Particle) Particle->setActive(false);
}

void MageBonusCoins::ShowCoins() {
    if (coin) coin->setEnabled(true);
    if (Particle && particleOn) Particle->setActive(true);
}

} // namespace classic
