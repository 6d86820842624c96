/*
 * Drives one brightness value on the glow material. At start it dresses the lights from the sprite
 * sheet and subscribes to the spin events; each update then moves the brightness linearly towards
 * the current limit and turns round on reaching it. `isSpinning` is the shared pause flag, set by
 * a spin or by a timed sleep and cleared by `spinStop`.
 */
#include "reels3/slot_frame_halo.h"

#include "reels3/game_event_handler.h"

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/timing/time.h"
#include "frame/slot_scene_info.h"

#include <algorithm>
#include <cmath>

namespace reels3 {
namespace {
constexpr const char* brightness = "_Brightness";
}

void SlotFrameHalo::onStart() {
    if (haloMaterial) currentBrightness = startValue = haloMaterial->getFloat(brightness, 1);
    // One frame time is sampled here, so a half-cycle lasts `deltaTime` at the starting frame rate.
    const float frame = time().deltaTime > 0 ? time().deltaTime : 1.f / engine::Time::stepsPerSecond;
    // At 60 frames per second and a `deltaTime` of 2, `t` is 1/120, so a half-cycle takes 120
    // updates.
    t = frame / deltaTime;
    process = 0;
    const auto sprites =
        engine::resources(world()).sprites(frame::SlotSceneInfo::getSceneValueForKey("lineHalo"));
    // A sheet too short for the index leaves those images with the sprite they had.
    auto give = [&sprites](std::vector<engine::Ref<engine::Image>>& images, std::size_t index) {
        if (index >= sprites.size()) return;
        for (auto& image : images)
            if (image) image->setSprite(sprites[index]);
    };
    give(middleImages, 3);
    give(bottomImgs, 4);
    give(topImgs, 5);
    // The corner lights repeat sprites 0, 1, 2, so the fourth light shows sprite 0 again.
    for (std::size_t k = 0; k < haloAtTopAndBottom.size(); ++k)
        if (haloAtTopAndBottom[k] && k % 3 < sprites.size()) haloAtTopAndBottom[k]->setSprite(sprites[k % 3]);
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &SlotFrameHalo::slotSpinning);
        hub->onGameFinishSpin.add(this, &SlotFrameHalo::spinStop);
    }
}

void SlotFrameHalo::onDestroy() {
    // The hub is looked up again because it may already be gone when the scene is torn down.
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &SlotFrameHalo::slotSpinning);
        hub->onGameFinishSpin.remove(this, &SlotFrameHalo::spinStop);
    }
}

void SlotFrameHalo::onUpdate() {
    if (isSpinning) return;
    ++process;
    const float target = brightnessIncrese ? maxValue : minValue;
    // From 1 towards 1.5 with `t` at 1/120, update 60 gives a share of 0.5 and a brightness of
    // 1.25. The cap at 1 stops an overshoot, so the turning test below is met.
    const float share = std::min(t * float(process), 1.f);
    currentBrightness = startValue + (target - startValue) * share;
    if (std::fabs(currentBrightness - target) < 1e-4f) {
        brightnessIncrese = !brightnessIncrese;
        startValue = currentBrightness;
        process = 0;
    }
    if (haloMaterial) haloMaterial->setFloat(brightness, currentBrightness);
}

void SlotFrameHalo::slotSpinning() {
    isSpinning = true;
    if (haloMaterial) haloMaterial->setFloat(brightness, maxValue);
    // Drops the wake-up a sleep may have left pending; otherwise it would call `spinStop` and
    // restart the pulse while the reels still turn.
    cancelInvoke();
}

void SlotFrameHalo::spinStop() {
    // `process` and `startValue` were left untouched during the pause, so the pulse carries on
    // from the point it had reached.
    isSpinning = false;
}

void SlotFrameHalo::sleepForTime(float sleepDuration) {
    // Unlike a spin, a sleep does not write the material, so the glow stays at its last
    // brightness.
    isSpinning = true;
    invoke("spinStop", sleepDuration, &SlotFrameHalo::spinStop);
}

void SlotFrameHalo::HideMiddleImages() {
    for (auto& image : middleImages)
        if (image) image->setEnabled(false);
}

void SlotFrameHalo::SetUpLightY(float yPos) {
    for (auto& image : topImgs)
        if (image) image->node()->setAnchoredPosition({image->node()->anchoredPosition().x, yPos});
}

void SlotFrameHalo::SetDownLightY(float yPos) {
    for (auto& image : bottomImgs)
        if (image) image->node()->setAnchoredPosition({image->node()->anchoredPosition().x, yPos});
}

} // namespace reels3
