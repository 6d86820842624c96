#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "frame/player_data.h"

#include <string>

namespace frame {

// Background music that is switched on and off with the sound switch: its node's audio source is
// enabled exactly while sound is on.
class SoundPlayController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sound;

    // The controller of the scene node "BackgroundMusic", cached until that node goes.
    static engine::Ref<SoundPlayController> BackgroundMusic();

    // Listens to the profile's sound switch.
    void ChangeSound();

protected:
    void onAwake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static inline engine::Ref<SoundPlayController> mIns;
    engine::Ref<PlayerData> profile_;
};

// A scene's background music: the node "BackgroundMusic" under `parent`, a looping source on the
// music channel that plays while enabled, with a SoundPlayController that enables it exactly while
// sound is on. An empty clip leaves the source silent until the scene gives it one.
engine::Ref<engine::AudioSource> buildBackgroundMusic(engine::Ref<engine::Node> parent,
                                                      const std::string& clip);

// Music that fades in and out with the sound switch, over `musicAppearTime` seconds. The fades of a
// switch run on real time, so they are heard while the game is paused behind the settings page.
//
// With sound off when it starts, the source keeps what its scene gave it until sound is switched on,
// which plays it from the start and fades it in.
class DOSoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    float musicAppearTime = 1;

    // Listens to the profile's sound switch.
    void SoundChange();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Ref<PlayerData> profile_;
    // The fade of the last switch: a new switch ends it first, or a fade-out still running would
    // stop the music after sound came back on.
    engine::Sequence fades_;
};

} // namespace frame
