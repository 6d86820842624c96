/*
 * Drops the letters into place and then repeats a wave of pops, each followed by a twinkle.
 * `triggerMegaWinAnimation` resets and starts the drop, the last letter to land starts the
 * repeating `ZoomOutInAnimation`, and the last letter to reach its peak schedules
 * `titleLightTwinkle`. These later steps are timed calls, so `cancelInvoke` stops them when the
 * title is hidden or restarted.
 */
#include "toolkit/celebrations/mega_win_animation.h"

#include "engine/timing/tween_node.h"
#include "toolkit/animation/material_property_animation.h"

namespace toolkit {

namespace tween = engine::tween;

namespace {

constexpr const char* brightness = "_brightness";
constexpr const char* maskTint = "_maskTint";
constexpr float dropHeight = 350;
constexpr float zoomPeriod = 3;

} // namespace

void MegaWinAnimation::triggerMegaWinAnimation() {
    // A restart lands any letter still dropping, so the new drop starts from its place.
    for (auto& rect : titleRects)
        tween::killAll(rect, true);
    resetToDefault();
    TitleTransform();
}

void MegaWinAnimation::resetToDefault() {
    for (auto& material : titleImageMaterials) {
        material->setFloat(brightness, 1);
        material->setFloat(maskTint, 0);
    }
    cancelInvoke();
}

void MegaWinAnimation::TitleTransform() {
    const engine::Ref<MegaWinAnimation> self(this);
    for (std::size_t i = 0; i < titleRects.size(); ++i) {
        auto& rect = titleRects[i];
        const float delay = 0.1f * float(i);
        tween::rotate(rect, {0, 0, 0}, 1.f).delay(delay);
        // The drop is relative: a letter starts 350 units above where it is now and ends there,
        // which is why it has to be at rest when this runs.
        auto drop = tween::anchorPosY(rect, dropHeight, tranformDuration)
                        .from(true)
                        .ease(engine::Ease::OutBack)
                        .delay(delay);
        // The last letter has the longest delay, so the others are down by then: with seven
        // letters it lands at 0.6 + 0.6 = 1.2 s, and the first wave comes at 1.4 s.
        if (i + 1 == titleRects.size())
            drop.onComplete([self] {
                if (self)
                    self->invokeRepeating("ZoomOutInAnimation", 0.2f, zoomPeriod,
                                          &MegaWinAnimation::ZoomOutInAnimation);
            });
    }
}

void MegaWinAnimation::ZoomOutInAnimation() {
    const engine::Ref<MegaWinAnimation> self(this);
    for (std::size_t i = 0; i < titleRects.size(); ++i) {
        titleRects[i]->setLocalScale(1);
        readyShadow(i);
        std::function<void()> grown;
        // The seventh letter peaks 0.9 s into the wave, so the twinkle begins at 1.4 s, within the
        // 3 s period.
        if (i + 1 == titleRects.size())
            grown = [self] {
                if (self) self->invoke("titleLightTwinkle", 0.5f, &MegaWinAnimation::titleLightTwinkle);
            };
        popLetter(i, brightness, std::move(grown), nullptr);
    }
}

void MegaWinAnimation::titleLightTwinkle() {
    for (std::size_t i = 0; i < titleMaterialShine.size(); ++i)
        titleMaterialShine[i]->AnimationFloatProperty2(titleImageMaterials.at(i), maskTint, 0.6f, 0, 0.2f, 1,
                                                       nullptr, 0.05f * float(i));
}

} // namespace toolkit
