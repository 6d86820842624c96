/*
 * Drives a row of multiplier icons from three events: a change of the reward multiplier, the entry
 * into the bonus and the settlement of the multiplier. Entering the bonus runs sweeps of light
 * over the row and then lights the first icon; later multipliers light their own icon, and 0 puts
 * the row back to its resting look. The icons are plain values without routines of their own, so
 * they borrow the progress object through `mono`, which has to be set before their arrows can run.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_progress.h"

#include "reels3_themes_respin/super_combo_respin/super_combo_respin_animation.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"

#include "reels3/game_event_handler.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"
#include "toolkit/animation/graphic_tweens.h"

namespace reels3::super_combo_respin {

void ComboProgressMulIcon::brightness(float value) const {
    if (mainImageMaterial) mainImageMaterial->setFloat("_Brightness", value);
}

void ComboProgressMulIcon::ResetToDefault() {
    if (self) self->setLocalScale(1);
    // The running brightness animation is stopped first; otherwise its next step would overwrite
    // the default value set below.
    if (mainImageMaterialAnimation) mainImageMaterialAnimation->cancelInvoke();
    brightness(defaultBrightnessValue);
    if (frontImage) {
        frontImage->setEnabled(false);
        frontImage->setColor(engine::colors::white);
    }
    if (backgroundImage) backgroundImage->setEnabled(false);
    if (frontRect) frontRect->setLocalScale(1);
    if (arrowAnimation) arrowAnimation->setEnabled(false);
    if (mulIconEffectParticleObject) mulIconEffectParticleObject->setActive(false);
    if (mainImageDuplicateObject) mainImageDuplicateObject->setActive(false);
}

void ComboProgressMulIcon::SetToMin() {
    brightness(minBrightnessValue);
}

void ComboProgressMulIcon::mulIconBrightnessMaxToDefault(float delay) {
    if (!mainImageMaterialAnimation || !mainImageMaterial) return;
    mainImageMaterialAnimation->AnimationFloatProperty(
        mainImageMaterial, "_Brightness", maxBrightnessValue, defaultBrightnessValue, 0.2f, 1, [] {}, delay,
        true, defaultBrightnessValue);
}

// The delayed restart runs as a routine on the progress object. Until setMulMono has run there is
// nothing to run it on, and the call does nothing.
void ComboProgressMulIcon::TriggerArrowAnimation(float delay) {
    if (arrowAnimation && mono) mono->run(mono->restartArrow(arrowAnimation, delay));
}

// Lights the icon in about 0.3 s. It grows to 1.2 in 0.1 s; then it shrinks back to 1 in 0.1 s
// while the background takes its colour and the front image swells, then shrinks and fades. Last,
// the brightness falls from its peak to 1 in another 0.1 s. Without `self` the icon just stays
// lit, with no tweens.
void ComboProgressMulIcon::SingleMulAnimation() {
    if (frontImage) frontImage->setEnabled(true);
    if (mainImageMaterialAnimation) mainImageMaterialAnimation->cancelInvoke();
    brightness(beyondMaxBrightnessValue);
    if (backgroundImage) backgroundImage->setEnabled(true);
    if (!self) return;
    // The callbacks capture a copy of the icon, so they hold its references themselves and do not
    // point into the array. They test each part again, as it may be gone by the time a tween ends.
    auto icon = *this;
    engine::tween::scale(self, 1.2f, 0.1f).onComplete([icon] {
        if (icon.frontRect)
            engine::tween::scale(icon.frontRect, 1.2f, 0.05f).onComplete([icon] {
                if (icon.frontRect) engine::tween::scale(icon.frontRect, 0.3f, 0.05f);
                if (icon.frontImage) toolkit::tweenAlpha(icon.frontImage, 0, 0.05f);
            });
        if (icon.backgroundImage) toolkit::tweenColor(icon.backgroundImage, {1, 0.6431373f, 0, 1}, 0.1f);
        if (icon.self)
            engine::tween::scale(icon.self, 1, 0.1f).onComplete([icon] {
                if (icon.mainImageMaterialAnimation && icon.mainImageMaterial)
                    icon.mainImageMaterialAnimation->AnimationFloatProperty(
                        icon.mainImageMaterial, "_Brightness", icon.beyondMaxBrightnessValue, 1, 0.1f, 1,
                        [] {}, 0, true, 1);
            });
    });
}

void ComboProgressMulIcon::MulEffectAnimation() {
    if (mulIconEffectParticleObject) mulIconEffectParticleObject->setActive(true);
    if (mainImageDuplicateObject) mainImageDuplicateObject->setActive(true);
}

void SuperComboProgress::onStart() {
    setMulMono();
    setToDefalut();
    if (auto settle = SuperComboRespinSettleFSMManager::Instance())
        settle->rewardMultiplierUpdate.addFor(*this, [this](int mul) { updateUIForMul(mul); });
    if (auto hub = GameEventHandler::Instance())
        hub->onEnterBonusAnimation.add(this, &SuperComboProgress::OnRespinTrigger);
    if (auto animation = SuperComboRespinAnimation::Instance())
        animation->rewardMultiplierSettlement.addFor(*this, [this](int mul) { AnimationMulIcon(mul); });
}

// Only the hub's handler is taken off by hand, as it was added with a plain `this`; the other two
// subscriptions were made with addFor.
void SuperComboProgress::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onEnterBonusAnimation.remove(this, &SuperComboProgress::OnRespinTrigger);
}

void SuperComboProgress::setMulMono() {
    for (auto& icon : allMulsIcon)
        icon.mono = engine::Ref<SuperComboProgress>(this);
}

void SuperComboProgress::setToDefalut() {
    for (auto& icon : allMulsIcon)
        icon.ResetToDefault();
}

// The voice's source is made at the first trigger with sound on and used again afterwards. The
// sweep runs whether or not sound is on.
void SuperComboProgress::OnRespinTrigger() {
    if (auto profile = frame::PlayerData::Instance(); profile && profile->SoundOn()) {
        if (!RespinVoice) {
            RespinVoice = owner().add<engine::AudioSource>();
            RespinVoice->volume = 1;
            RespinVoice->loop = false;
            RespinVoice->playOnAwake = false;
            RespinVoice->clip = engine::resources(world()).clip(frame::bakedSoundFor(respinClip));
        }
        RespinVoice->play();
    }
    run(invokeAnimationOneByOneFor(sweeps));
}

engine::Routine SuperComboProgress::invokeAnimationOneByOneFor(int count) {
    co_await engine::wait(sweepDelay);
    for (int i = 0; i < count; ++i) {
        animationOneByOne();
        co_await engine::wait(sweepInterval);
    }
    // Comes after the last sweep's interval, because every sweep resets all icons and would put
    // out a first icon lit earlier. With a count of 2 the order is delay, sweep, interval, sweep,
    // interval, first icon.
    AnimationIconForMul(1);
}

// One sweep from first icon to last: icon 0 flashes at once, icon 2 after two staggers. The reset
// clears what the previous sweep left on each icon.
void SuperComboProgress::animationOneByOne() {
    for (std::size_t j = 0; j < allMulsIcon.size(); ++j) {
        auto& icon = allMulsIcon[j];
        icon.ResetToDefault();
        icon.mulIconBrightnessMaxToDefault(float(j) * iconStagger);
        icon.TriggerArrowAnimation(float(j) * iconStagger);
    }
}

engine::Routine SuperComboProgress::restartArrow(engine::Ref<toolkit::GUIImageArrayAlphaAnimation> arrow,
                                                 float delay) {
    co_await engine::wait(delay);
    // The arrow may have gone during the wait, so it is tested only now. Switching it off and on
    // makes an arrow that is already enabled start over.
    if (!arrow) co_return;
    arrow->setEnabled(false);
    arrow->setEnabled(true);
}

void SuperComboProgress::updateUIForMul(int mul) {
    // The chain's start lights the first icon itself, after its sweep.
    if (mul == 1) return;
    // A multiplier of 0 means that no chain is running, so the whole row goes dark again.
    if (mul == 0)
        setToDefalut();
    else
        AnimationIconForMul(mul);
}

// Multipliers count from 1 and icons from 0. For 3, the arrow of icon 1 runs towards the new
// multiplier and icon 2 lights up; 1 has no arrow before it. A multiplier beyond the last icon
// changes nothing.
void SuperComboProgress::AnimationIconForMul(int mul) {
    if (mul < 1 || mul > int(allMulsIcon.size())) return;
    if (mul > 1) allMulsIcon[std::size_t(mul - 2)].TriggerArrowAnimation(0);
    allMulsIcon[std::size_t(mul - 1)].SingleMulAnimation();
}

// Starts at 2, so a settlement with multiplier 1 shows no effect; values past the row are ignored.
void SuperComboProgress::AnimationMulIcon(int mul) {
    if (mul >= 2 && mul <= int(allMulsIcon.size())) allMulsIcon[std::size_t(mul - 1)].MulEffectAnimation();
}

} // namespace reels3::super_combo_respin
