#pragma once

#include "engine/audio/audio_source.h"
#include "frame/mono_singletion.h"

#include <map>
#include <string>
#include <string_view>

namespace frame {

// An older sound service with four preloaded clips ("cash", "s_1", "spin", "stop2" under
// "audioclip/"). Nothing in the game uses it; SoundManager serves every sound.
class soundController : public MonoSingletion<soundController> {
public:
    engine::Ref<engine::AudioSource> audioSourceEffect;

    // Plays a preloaded clip once while sound is on; names it did not preload play nothing.
    void PlayAudioEffect(std::string_view audioEffectName);

    bool isCached(std::string_view name) const { return _soundDictionary.contains(name); }

protected:
    void onAwake() override;

private:
    std::map<std::string, engine::ClipRef, std::less<>> _soundDictionary;
};

} // namespace frame
