/*
 * Loads a fixed set of clips on waking and plays them by name through one audio source. The sound
 * switch is checked when playing, not when loading, so the clips are ready if sound is turned on
 * later.
 */
#include "frame/sound/sound_controller.h"

#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"

#include <array>

namespace frame {

void soundController::onAwake() {
    audioSourceEffect = get<engine::AudioSource>();
    if (!audioSourceEffect) {
        audioSourceEffect = add<engine::AudioSource>();
        audioSourceEffect->playOnAwake = false;
    }
    static constexpr std::array<const char*, 4> preloads{"cash", "s_1", "spin", "stop2"};
    // The short name is the key, and the table supplies the clip: "spin" loads
    // "sounds/sfx/reel_spin".
    for (const char* name : preloads)
        if (!_soundDictionary.contains(name))
            _soundDictionary.emplace(name, engine::resources(world()).clip(bakedSoundFor(name)));
}

void soundController::PlayAudioEffect(std::string_view audioEffectName) {
    auto profile = PlayerData::Instance();
    if (!profile || !profile->SoundOn()) return;
    auto found = _soundDictionary.find(audioEffectName);
    // A preload whose clip could not be found is still in the dictionary as an empty entry, hence
    // the second test.
    if (found == _soundDictionary.end() || !found->second) return;
    audioSourceEffect->playOneShot(found->second);
}

} // namespace frame
