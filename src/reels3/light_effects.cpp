/*
 * Two light shows of a machine scene, both driven by GameEventHandler events that each component
 * subscribes to in onStart and drops in onDestroy. A winning result starts an endless chase over a
 * row of images, held in winSequence so that a later win or the next prepared spin can kill it.
 * The racing lights are enabled when a spin is about to run and disabled when it finishes.
 */
#include "reels3/light_effects.h"

#include "reels3/game_event_handler.h"

#include "toolkit/animation/graphic_tweens.h"

namespace reels3 {

void ImageBlinking::onStart() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSlotResultFixed.add(this, &ImageBlinking::SlotWinAction);
        hub->onGamePrepareSpin.add(this, &ImageBlinking::StopBlinks);
    }
}

void ImageBlinking::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSlotResultFixed.remove(this, &ImageBlinking::SlotWinAction);
        hub->onGamePrepareSpin.remove(this, &ImageBlinking::StopBlinks);
    }
}

void ImageBlinking::SlotWinAction(std::int64_t win) {
    // A result without a win leaves a chase that is already running alone.
    if (win <= 0) return;
    if (winSequence) winSequence.kill();
    if (vineLight) vineLight->setEnabled(true);
    auto sequence = engine::tween::sequence(*this);
    for (auto it = allImages.rbegin(); it != allImages.rend(); ++it) {
        auto light = *it;
        if (!light) continue;
        light->setAlpha(restAlpha);
        // The fade is a separate tween started on completion, so the next light rises without
        // waiting for it and the glow trails over several lights.
        sequence.append(toolkit::tweenAlpha(light, 1, 0.05f).onComplete([light] {
            if (light) toolkit::tweenAlpha(light, restAlpha, 0.1f).delay(0.3f);
        }));
    }
    // One second lets the last light's fade, 0.3 s of delay plus 0.1 s, end before the next round.
    sequence.appendInterval(1);
    sequence.loops(-1);
    winSequence = sequence;
}

void ImageBlinking::StopBlinks() {
    if (winSequence) winSequence.kill();
    // The kill can come in the middle of a rise, so every light is put back to its resting alpha.
    for (auto& light : allImages)
        if (light) light->setAlpha(restAlpha);
    if (vineLight) vineLight->setEnabled(false);
}

void RacingLightController::onStart() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &RacingLightController::TurnOnLights);
        hub->onGameFinishSpin.add(this, &RacingLightController::TurnOffLights);
    }
}

void RacingLightController::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &RacingLightController::TurnOnLights);
        hub->onGameFinishSpin.remove(this, &RacingLightController::TurnOffLights);
    }
}

void RacingLightController::TurnOnLights() {
    for (auto& lights : sub_lihgts)
        if (lights) lights->setEnabled(true);
}

void RacingLightController::TurnOffLights() {
    for (auto& lights : sub_lihgts)
        if (lights) lights->setEnabled(false);
}

} // namespace reels3
