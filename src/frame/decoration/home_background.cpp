#include "frame/decoration/home_background.h"

#include "engine/timing/tween.h"

#include <algorithm>
#include <cmath>

namespace frame {

namespace {

// The sine runs a little faster than the angle, so the glow lights for less than half the turn.
constexpr float pulseRate = 1.3f;
constexpr float flashAlpha = 0.618f;
constexpr float flashInSeconds = 0.15f;
constexpr float flashOutSeconds = 0.35f;

} // namespace

void HomeBackground::onStart() {
    if (postProcessing) bloom = postProcessing->bloom;
    bloom.enabled = true;
    bloom.intensity = 0;
    invokeRepeating("UpdateBloom", 0, updateInterval, &HomeBackground::UpdateBloom);
}

void HomeBackground::UpdateBloom() {
    angle += add;
    bloom.intensity = std::max(std::sin(angle * pulseRate), 0.f) * max;
    if (postProcessing) postProcessing->bloom = bloom;
}

void SlotMenuTouchController::onPointerDown(const engine::PointerEvent&) {
    if (ps) ps->play();
    auto image = fadeImage;
    if (!image) return;
    engine::Color start = bgColor;
    start.a = 0;
    image->setColor(start);
    auto alphaTo = [image](float alpha, float seconds) {
        return engine::tween::to(
            image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, alpha,
            seconds);
    };
    alphaTo(flashAlpha, flashInSeconds).onComplete([alphaTo] { alphaTo(0, flashOutSeconds); });
}

} // namespace frame
