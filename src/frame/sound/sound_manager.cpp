/*
 * Plays the game's sounds by name through three audio sources: one for effects, one for interface
 * clicks and one for sounds that can fade out. A play call checks the sound switch, caches the
 * clip under its key if it is new, then reads it back and starts it on its source. A source holds
 * one clip at a time, so a new sound replaces the last one of its own kind but leaves the other
 * two kinds playing.
 */
#include "frame/sound/sound_manager.h"

#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"
#include "toolkit/widgets/click_sound.h"

#include <array>

namespace frame {

std::string_view clipNameOf(MarivossUIAFX click) {
    // Indexed by the enum's value, so the order here must follow the enumerators: value 8 gives
    // "ui_click". Values of 10 and above give an empty name.
    static constexpr std::array<std::string_view, 10> names{
        "bigger_bet", "btn_in_paytable_click", "buy_click", "close_click",  "max_bet", "paytable_click",
        "slot_click", "smaller_bet",           "ui_click",  "neighbor_slot"};
    auto index = std::size_t(click);
    return index < names.size() ? names[index] : std::string_view{};
}

void SoundManager::onAwake() {
    audioSourceEffect = get<engine::AudioSource>();
    if (!audioSourceEffect) {
        audioSourceEffect = add<engine::AudioSource>();
        audioSourceEffect->playOnAwake = false;
    }
    audioSourceEffect->volume = effectVolume;
    // Every kit button plays the plain click through the click source, so it follows the switch.
    widgets::setClickSound([self = engine::Ref<SoundManager>(this)] {
        if (auto* manager = self.get()) manager->PlayAFXSound(clipNameOf(MarivossUIAFX::ui_click));
    });
}

// Takes back the handler installed in onAwake, so the kit no longer calls into this manager.
void SoundManager::onDestroy() {
    widgets::setClickSound({});
}

bool SoundManager::soundOn() {
    auto profile = PlayerData::Instance();
    return profile && profile->SoundOn();
}

// playOnAwake is off so that adding the source makes no sound; playback starts only through
// playOn.
engine::Ref<engine::AudioSource> SoundManager::addQuietSource() {
    auto source = add<engine::AudioSource>();
    source->volume = 1;
    source->playOnAwake = false;
    source->loop = false;
    return source;
}

engine::Ref<engine::AudioSource> SoundManager::afxSoundAudioSource() {
    if (!afxSource_) afxSource_ = addQuietSource();
    return afxSource_;
}

engine::Ref<engine::AudioSource> SoundManager::MarivossAudioSource() {
    if (!marivossSource_) marivossSource_ = addQuietSource();
    return marivossSource_;
}

// Whatever the resources return is stored, even an empty clip, so each key is requested only once.
void SoundManager::cache(const std::string& key, std::string_view relativeName) {
    if (_soundDictionary.contains(key)) return;
    _soundDictionary.emplace(key, engine::resources(world()).clip(bakedSoundFor(relativeName)));
}

engine::ClipRef SoundManager::cached(std::string_view key) const {
    auto found = _soundDictionary.find(key);
    return found != _soundDictionary.end() ? found->second : nullptr;
}

// The key is the bare name but the clip is looked up below "NEW/": "spin_click" is stored as
// "spin_click" and loaded as "NEW/spin_click".
void SoundManager::loadAudioClip(std::string_view name) {
    cache(std::string(name), "NEW/" + std::string(name));
}

void SoundManager::loadGeneralAudioClip(std::string_view name) {
    cache(generalKeyForName(name), name);
}

// The prefixed name serves as the relative name in loadGeneralAudioClip, which derives the
// dictionary key from it. The three loaders below only put their folder in front.
void SoundManager::loadMarivossAudioClip(std::string_view name) {
    loadGeneralAudioClip(marivossKeyForName(name));
}

void SoundManager::loadMarivossSoundsAudioClip(std::string_view name) {
    loadMarivossAudioClip("Sounds/" + std::string(name));
}

void SoundManager::loadMarivossShotAFXAudioClip(std::string_view name) {
    loadMarivossAudioClip("ShotAFX/" + std::string(name));
}

void SoundManager::loadMarivossWinMusicAudioClip(std::string_view name) {
    loadMarivossAudioClip("WinMusic/" + std::string(name));
}

// Loads on demand and ignores the sound switch, so the caller decides whether the clip may be
// heard.
engine::ClipRef SoundManager::clipForGeneralAudio(std::string_view name) {
    loadGeneralAudioClip(name);
    return cached(generalKeyForName(name));
}

engine::ClipRef SoundManager::clipForName(std::string_view name) {
    loadAudioClip(name);
    return cached(name);
}

void SoundManager::playOn(engine::AudioSource& source, engine::ClipRef clip, bool loop) {
    source.clip = std::move(clip);
    source.loop = loop;
    // A missing clip leaves the source silent rather than playing what it held before.
    if (source.clip)
        source.play();
    else
        source.stop();
}

void SoundManager::PlayAudioEffect(std::string_view audioEffectName, bool loop) {
    if (!soundOn()) return;
    loadAudioClip(audioEffectName);
    playOn(*audioSourceEffect, cached(audioEffectName), loop);
}

void SoundManager::PlayAFXSound(std::string_view audioEffectName, bool loop) {
    if (!soundOn()) return;
    loadMarivossSoundsAudioClip(audioEffectName);
    // marivossSoundsKeyForName must give the same key that the loader above stored; otherwise the
    // lookup returns an empty clip and the source is stopped.
    playOn(*afxSoundAudioSource(), cached(marivossSoundsKeyForName(audioEffectName)), loop);
}

void SoundManager::PlayMarivosSound(std::string_view audioEffectName, bool loop, bool fadeout,
                                    float fadeoutDelay, float fadeoutDuration) {
    // With sound off the call ends before touching the source, so a sound already playing and its
    // fade carry on.
    if (!soundOn()) return;
    loadGeneralAudioClip(audioEffectName);
    auto source = MarivossAudioSource();
    // A fade still running would pull the new sound down with it.
    fadeoutTween.kill();
    fadeoutTween = {};
    // An earlier fade may have left the volume at 0, which would make the new sound inaudible.
    source->volume = 1;
    playOn(*source, cached(generalKeyForName(audioEffectName)), loop);
    // With a delay of 2 and a duration of 0.5 the sound keeps full volume for 2 seconds and is
    // silent at 2.5. The fade lowers the volume only; it does not stop the source.
    if (fadeout) fadeoutTween = source->fadeVolume(0, fadeoutDuration).delay(fadeoutDelay);
}

// Stops the effect source alone; clicks and Marivoss sounds play on.
void SoundManager::StopAudioEffect() {
    audioSourceEffect->stop();
}

} // namespace frame
