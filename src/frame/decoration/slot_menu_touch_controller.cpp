/*
 * Answers a press on a tile by playing its particles and fading its overlay in and out, either of
 * which may be missing.
 */
#include "frame/decoration/slot_menu_touch_controller.h"

#include "engine/timing/tween.h"

namespace frame {

namespace {

constexpr float flashAlpha = 0.618f;
constexpr float flashInSeconds = 0.15f;
constexpr float flashOutSeconds = 0.35f;

} // namespace

void SlotMenuTouchController::onPointerDown(const engine::PointerEvent&) {
    if (ps) ps->play();
    auto image = fadeImage;
    if (!image) return;
    engine::Color start = bgColor;
    start.a = 0;
    image->setColor(start);
    // Captures the image reference by value and not the controller, so the tween callbacks do not
    // depend on this object.
    auto alphaTo = [image](float alpha, float seconds) {
        return engine::tween::to(
            image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, alpha,
            seconds);
    };
    alphaTo(flashAlpha, flashInSeconds).onComplete([alphaTo] { alphaTo(0, flashOutSeconds); });
}

} // namespace frame
