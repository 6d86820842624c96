/*
 * Pulses the halo images of the reels and one big halo by tweening their alpha, with sprites,
 * materials and pulse values read from the scene table in onStart. Two kinds of pulse are kept
 * apart: those in SequenceList all end together when a spin starts, while animationSequence holds
 * one anticipation pulse per reel, started and stopped by the hub's anticipation events along with
 * that reel's sound. Other code reaches the mask through Instance(), which is filled in onAwake
 * and emptied when the mask is destroyed.
 */
#include "reels3/line_halo_mask.h"

#include "reels3/game_event_handler.h"

#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "frame/slot_scene_info.h"
#include "toolkit/animation/graphic_tweens.h"

#include <string>

namespace reels3 {
namespace {
// The one shared reference behind Instance(); it is empty until a mask awakes.
engine::Ref<LineHaloMask>& current() {
    static engine::Ref<LineHaloMask> cached;
    return cached;
}

float sceneFloat(std::string_view key, float fallback) {
    const std::string text = frame::SlotSceneInfo::getSceneValueForKey(key);
    // Empty text, text that does not begin with a number and a number out of float range all give
    // the fallback. std::stof ignores what follows the number, so "0.5x" reads as 0.5.
    try {
        return text.empty() ? fallback : std::stof(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Drops the fraction, so "2.9" gives 2. A missing or unreadable value gives 0, which leaves the
// optional features in readSceneValues off and its counts empty.
int sceneInt(std::string_view key) {
    return static_cast<int>(sceneFloat(key, 0));
}

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}
} // namespace

engine::Ref<LineHaloMask> LineHaloMask::Instance() {
    return current();
}

void LineHaloMask::onAwake() {
    current() = engine::Ref<LineHaloMask>(this);
}

void LineHaloMask::onStart() {
    readSceneValues();
    if (auto hub = GameEventHandler::Instance()) {
        hub->onLineTurnOnAnticipation.add(this, &LineHaloMask::PlayExpectBonusAnimationForLine);
        hub->onLineTurnOffAnticipation.add(this, &LineHaloMask::StopExpectBonusAnimationForLine);
        hub->onGameWillSpin.add(this, &LineHaloMask::StopAllSeqences);
    }
}

void LineHaloMask::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onLineTurnOnAnticipation.remove(this, &LineHaloMask::PlayExpectBonusAnimationForLine);
        hub->onLineTurnOffAnticipation.remove(this, &LineHaloMask::StopExpectBonusAnimationForLine);
        hub->onGameWillSpin.remove(this, &LineHaloMask::StopAllSeqences);
    }
    // Another mask may have awoken and taken the reference before this one goes, so it is cleared
    // only if it still points here.
    if (current().get() == this) current() = {};
}

void LineHaloMask::readSceneValues() {
    // Each member is its own fallback, so a machine without the key keeps the value already set.
    minAlphaForSingleHaloAnimation = sceneFloat("minAlphaForExpectBonus", minAlphaForSingleHaloAnimation);
    maxAlphaForSingleHaloAnimation = sceneFloat("maxAlphaForExpectBonus", maxAlphaForSingleHaloAnimation);
    durationOfLineHaloAnimation = sceneFloat("durationOfLineHaloAnimation", durationOfLineHaloAnimation);
    bigHaloAnimateForm = sceneFloat("BigHaloAnimateFormAlpha", bigHaloAnimateForm);
    auto& resources = engine::resources(world());
    haloSpriteLists.clear();
    const int sets = sceneInt("numbersOfHalo");
    for (int k = 0; k < sets; ++k) {
        // If the value of "haloPath0" is "art/", set 0 loads from "art/halo_0".
        const std::string folder = frame::SlotSceneInfo::getSceneValueForKey("haloPath" + std::to_string(k)) +
                                   "halo_" + std::to_string(k);
        haloSpriteLists.push_back(resources.sprites(folder));
    }
    if (bigImage) {
        // Sprite 3 of set 0 is the fallback below, so the set needs at least four sprites;
        // independent big halos are considered only when it has them.
        if (!haloSpriteLists.empty() && haloSpriteLists[0].size() > 3) {
            if (sceneInt("haveIndependentBigHalo") == 1) {
                const int count = sceneInt("numbersOfBigHalo");
                for (int c = 0; c < count; ++c)
                    bigSpriteLists.push_back(resources.sprite(frame::SlotSceneInfo::getSceneValueForKey(
                        "IndependentBigHaloPath" + std::to_string(c))));
            }
            bigImage->setSprite(!bigSpriteLists.empty() && bigSpriteLists.front() ? bigSpriteLists.front()
                                                                                  : haloSpriteLists[0][3]);
            if (sceneInt("needSetBigHaloMaterial") == 1)
                bigImage->material =
                    resources.material(frame::SlotSceneInfo::getSceneValueForKey("BigHaloMaterial"));
        } else {
            bigImage->setAlpha(0);
            // With the reference dropped, AnimateBigImage and ChangeBigImageSpriteForIndex return
            // without doing anything.
            bigImage = {};
        }
    }
    if (sceneInt("needSetMaterial") == 1) {
        const std::string prefix = frame::SlotSceneInfo::getSceneValueForKey("LineHaloMaterial");
        for (std::size_t k = 0; k < lineHalo.size(); ++k)
            if (lineHalo[k]) lineHalo[k]->material = resources.material(prefix + std::to_string(k));
    }
    // Halos stay invisible until an animation raises their alpha.
    for (auto& halo : lineHalo)
        if (halo) halo->setAlpha(0);
}

// A reel or mode out of range, or a set with too few sprites, leaves the halo's present sprite in
// place.
void LineHaloMask::showHaloSprite(int lineIdx, int mode) {
    if (lineIdx < 0 || lineIdx >= int(lineHalo.size()) || !lineHalo[std::size_t(lineIdx)]) return;
    if (mode < 0 || mode >= int(haloSpriteLists.size())) return;
    const auto& set = haloSpriteLists[std::size_t(mode)];
    if (lineIdx < int(set.size())) lineHalo[std::size_t(lineIdx)]->setSprite(set[std::size_t(lineIdx)]);
}

// The rise to high stands outside the loop, so the swing between high and low starts from high
// whatever alpha the image had. Each leg lasts half seconds.
engine::Tween LineHaloMask::pulse(engine::Ref<engine::Image> image, float high, float low, float half,
                                  int loops) {
    auto sequence = engine::tween::sequence(image);
    sequence.append(toolkit::tweenAlpha(image, high, half));
    sequence.append(toolkit::tweenAlpha(image, low, half).loops(loops, engine::LoopType::Yoyo));
    return sequence;
}

// The loops argument is ignored. The swing gets haloPulses legs of 0.2 s, 10240 x 0.2 = 2048 s or
// about 34 minutes, unless StopAllSeqences kills it first.
void LineHaloMask::AnimateHalo(int lineIdx, int haloMode, int /*loops*/) {
    if (lineIdx < 0 || lineIdx >= int(lineHalo.size()) || !lineHalo[std::size_t(lineIdx)]) return;
    showHaloSprite(lineIdx, haloMode);
    auto image = lineHalo[std::size_t(lineIdx)];
    auto sequence =
        pulse(image, maxAlphaForSingleHaloAnimation, minAlphaForSingleHaloAnimation, fadeSeconds, haloPulses);
    // A kill can come at any alpha, so the halo fades out from there instead of staying lit.
    sequence.onKill([image] {
        if (image) toolkit::tweenAlpha(image, 0, fadeSeconds);
    });
    SequenceList.push_back(sequence);
}

void LineHaloMask::AnimateHaloForLoop(int lineIdx, int mode, int loops) {
    if (lineIdx < 0 || lineIdx >= int(lineHalo.size()) || !lineHalo[std::size_t(lineIdx)]) return;
    showHaloSprite(lineIdx, mode);
    auto image = lineHalo[std::size_t(lineIdx)];
    // This sequence is not put in SequenceList, so StopAllSeqences does not cut it short; it ends
    // with its own fade.
    auto sequence = engine::tween::sequence(image);
    sequence.append(toolkit::tweenAlpha(image, maxAlphaForSingleHaloAnimation, fadeSeconds));
    // One pulse is two yoyo legs, down and up, so loops = 3 gives six legs that end back at the
    // maximum. With the rise and the last fade that makes 8 x 0.2 = 1.6 s. Zero or less counts as
    // one pulse.
    sequence.append(toolkit::tweenAlpha(image, minAlphaForSingleHaloAnimation, fadeSeconds)
                        .loops(std::max(1, loops) * 2, engine::LoopType::Yoyo));
    sequence.append(toolkit::tweenAlpha(image, 0, fadeSeconds));
}

void LineHaloMask::AnimateBigImage() {
    if (!bigImage) return;
    auto image = bigImage;
    auto sequence = pulse(image, 1, bigHaloAnimateForm, durationOfLineHaloAnimation, bigHaloPulses);
    sequence.onKill([image] {
        if (image) toolkit::tweenAlpha(image, 0, fadeSeconds);
    });
    SequenceList.push_back(sequence);
}

void LineHaloMask::ChangeBigImageSpriteForIndex(int idx) {
    if (bigImage && idx >= 0 && idx < int(bigSpriteLists.size()))
        bigImage->setSprite(bigSpriteLists[std::size_t(idx)]);
}

void LineHaloMask::StopAllSeqences() {
    // The list is emptied before any kill, so whatever a kill callback does to SequenceList cannot
    // disturb this loop.
    auto running = std::move(SequenceList);
    SequenceList.clear();
    for (auto& sequence : running)
        if (sequence) sequence.kill();
}

void LineHaloMask::PlayExpectBonusAnimationForLine(int lineIdx) {
    // A reel whose anticipation is still running is left as it is, so a repeated event restarts
    // neither the halo nor the sound.
    if (animationSequence.contains(lineIdx) && animationSequence[lineIdx]) return;
    if (lineIdx < 0 || lineIdx >= int(lineHalo.size()) || !lineHalo[std::size_t(lineIdx)]) return;
    // Set 1 is used when there are at least two sets, otherwise set 0.
    showHaloSprite(lineIdx, haloSpriteLists.size() >= 2 ? 1 : 0);
    if (soundOn() && lineIdx < int(lineAudio.size()))
        if (auto source = lineAudio[std::size_t(lineIdx)]) {
            source->volume = 0;
            source->play();
            source->fadeVolume(anticipationVolume, anticipationFadeSeconds);
        }
    animationSequence[lineIdx] = pulse(lineHalo[std::size_t(lineIdx)], maxAlphaForSingleHaloAnimation,
                                       minAlphaForSingleHaloAnimation, fadeSeconds, anticipationPulses);
}

void LineHaloMask::StopExpectBonusAnimationForLine(int lineIdx) {
    auto found = animationSequence.find(lineIdx);
    // Without a started anticipation there is nothing to undo, so a stray turn-off event leaves
    // the halo and the sound untouched.
    if (found == animationSequence.end()) return;
    auto sequence = found->second;
    animationSequence.erase(found);
    if (sequence) sequence.kill();
    if (soundOn() && lineIdx >= 0 && lineIdx < int(lineAudio.size()))
        if (auto source = lineAudio[std::size_t(lineIdx)]) {
            source->fadeVolume(0, anticipationFadeSeconds);
            // The source stops only after its fade has run; the reel number in the name gives each
            // reel its own delayed call.
            invoke("stopAnticipation" + std::to_string(lineIdx), anticipationFadeSeconds, [source] {
                if (source) source->stop();
            });
        }
    // The anticipation pulse has no fade in onKill, so the halo is hidden here at once.
    if (lineIdx >= 0 && lineIdx < int(lineHalo.size()) && lineHalo[std::size_t(lineIdx)])
        lineHalo[std::size_t(lineIdx)]->setAlpha(0);
}

} // namespace reels3
