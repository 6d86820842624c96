/*
 * Animates the experience bar when the experience changes, with the component's enabled state
 * marking a running sweep. SetLevelUpProgress resets the clock and enables the component; onUpdate
 * works out the light's width and the alphas from that clock and disables the component once
 * duration has passed. The plain fill and the bubble run on tweens of their own, so the fill keeps
 * growing after the sweep has ended.
 */
#include "frame/profile/level_sweap_light.h"

#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"

namespace frame {

using engine::Image;
using engine::Ref;

namespace {

void setFill(const Ref<Image>& image, float amount) {
    if (auto* i = image.get()) i->setFillAmount(amount);
}

void setAlpha(const Ref<Image>& image, float alpha) {
    if (auto* i = image.get()) i->setAlpha(alpha);
}

} // namespace

void LevelSweapLight::SetLevelUpProgress(float p, bool animate) {
    targetLevelUpProgress = p;
    withAnimation = animate;
    if (!animate) {
        levelUpProgress = p;
        setFill(brightnessBar, p);
        setFill(normalBar, p);
        return;
    }
    sweapProgress = 0;
    time = 0;
    // Enabling brings the bright parts back through onEnable. During a running sweep they already
    // show, and resetting the clock above is enough to restart it.
    if (!enabled()) setEnabled(true);
    if (fillAmountTweener) fillAmountTweener.kill(true);
    // Compared with the old fill, so this must stand before levelUpProgress is overwritten. Going
    // from 0.9 to 0.2 empties the bar and grows it to 0.2 instead of running it backwards.
    if (p < levelUpProgress) setFill(normalBar, 0);
    levelUpProgress = p;
    setFill(brightnessBar, p);
    if (auto bar = normalBar) {
        fillAmountTweener = engine::tween::to(
            bar, [bar] { return bar->fillAmount(); }, [bar](float f) { bar->setFillAmount(f); }, p,
            2 * duration);
    }
    if (auto bubble = bubleSweap ? bubleSweap->node() : Ref<engine::Node>()) {
        bubble->setActive(true);
        auto at = bubble->localPosition();
        bubble->setLocalPosition({bubbleFromX, at.y, at.z});
        engine::tween::to(
            bubble, [bubble] { return bubble->localPosition().x; },
            [bubble](float x) {
                auto now = bubble->localPosition();
                bubble->setLocalPosition({x, now.y, now.z});
            },
            bubbleToX, duration)
            .onComplete([bubble] { bubble->setActive(false); });
    }
}

void LevelSweapLight::FadeImage(const Ref<Image>& image, std::function<void()> onFadeIn,
                                std::function<void()> onFadeOut) {
    if (!image) return;
    image->setAlpha(0);
    auto fade = [image](float to, float seconds, std::function<void()> onStep) {
        auto t = engine::tween::to(
            image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, to, seconds);
        if (onStep) t.onUpdate(std::move(onStep));
        return t;
    };
    engine::tween::sequence(image)
        .append(fade(1, 0.6f, std::move(onFadeIn)))
        .append(fade(0, 0.4f, std::move(onFadeOut)));
}

void LevelSweapLight::onEnable() {
    showSweepParts(true);
}

void LevelSweapLight::onDisable() {
    showSweepParts(false);
}

void LevelSweapLight::showSweepParts(bool shown) {
    for (const Ref<Image>& image : {brightnessBorder, brightnessBar, sweapImg})
        if (auto* i = image.get()) i->owner().setActive(shown);
}

void LevelSweapLight::onUpdate() {
    // The field time hides the inherited time(), so the call has to be qualified.
    time += engine::Component::time().deltaTime;
    if (time >= duration) {
        setEnabled(false);
        return;
    }
    sweapProgress = time / duration;
    if (auto light = sweapTf) {
        const float s = sweapProgress < maxScaleProgress ? sweapProgress / maxScaleProgress : 1.f;
        auto scale = light->localScale();
        light->setLocalScale({s * levelUpProgress, scale.y, scale.z});
    }
    // Rises evenly to maxPower, then falls towards 0 at the end. With the defaults, half way
    // through gives 0.8 * 0.5 / 0.8 = 0.5. The bright bar and border take this divided by
    // maxPower, here 0.625, so they peak at full alpha while the light peaks at 0.8.
    const float power = sweapProgress < maxPowerProgress
                            ? maxPower * sweapProgress / maxPowerProgress
                            : maxPower * (1 - sweapProgress) / (1 - maxPowerProgress);
    setAlpha(sweapImg, power);
    setAlpha(brightnessBar, power / maxPower);
    setAlpha(brightnessBorder, power / maxPower);
}

} // namespace frame
