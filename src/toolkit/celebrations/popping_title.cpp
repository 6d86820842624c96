/*
 * Runs the pop of one letter and its shadow for the titles that derive from it. Call `readyShadow`
 * before `popLetter` for the same index: it puts back the opacity and scale that the last pop
 * changed. The lists must be equally long, as one index is used on all of them.
 */
#include "toolkit/celebrations/popping_title.h"

#include "engine/timing/tween_node.h"
#include "toolkit/animation/graphic_tweens.h"
#include "toolkit/animation/material_property_animation.h"

namespace toolkit {

namespace tween = engine::tween;

namespace {

constexpr float pulseTop = 1.57f;
constexpr float pulseSeconds = 0.2f;
constexpr float settleDelay = 0.1f;
constexpr float shadowDelay = 0.12f;

} // namespace

void PoppingTitle::readyShadow(std::size_t i) {
    auto& shadow = titleShadowImages.at(i);
    shadow->setAlpha(titleShadowAlpha);
    shadow->owner().setActive(false);
    titleShadowRects.at(i)->setLocalScale(titleMaxScale);
}

void PoppingTitle::popLetter(std::size_t i, const std::string& brightness, std::function<void()> grown,
                             std::function<void()> shown) {
    const float d = delayTime * float(i);
    const engine::Ref<PoppingTitle> self(this);
    auto rect = titleRects.at(i);
    tween::scale(rect, titleMaxScale, animateTime)
        .delay(d + settleDelay)
        .onComplete([self, i, rect, brightness, grown] {
            if (!self) return;
            tween::scale(rect, 1.f, self->animateTime);
            self->titleShadowImages.at(i)->owner().setActive(true);
            auto material = self->titleImageMaterials.at(i);
            self->titleMaterialShine.at(i)->AnimationFloatProperty(
                material, brightness, pulseTop, 1, pulseSeconds, 1,
                [material, brightness] { material->setFloat(brightness, 1); }, 0, true, 1);
            if (grown) grown();
        });

    // With the default times, letter 0 peaks at 0.3 s, when its shadow is switched on, and the
    // shadow swells and fades from 0.32 s to 0.72 s. Both moments move with `animateTime`, so the
    // shadow is shown before it starts to change.
    auto shadowRect = titleShadowRects.at(i);
    tween::scale(shadowRect, titleShadowMaxScale, animateTime * 2).delay(d + animateTime + shadowDelay);
    tweenAlpha(titleShadowImages.at(i), 0, animateTime * 2).delay(d + animateTime + shadowDelay);

    // The fade has the same delay and length as the growth, so the letter is opaque as it peaks.
    // For a letter that is opaque already it changes nothing visible.
    auto fade = tweenAlpha(titleImages.at(i), 1, animateTime).delay(d + settleDelay);
    if (shown) fade.onComplete(std::move(shown));
}

} // namespace toolkit
