#pragma once

#include "engine/audio/audio_source.h"
#include "engine/timing/tween.h"
#include "frame/mono_singletion.h"

#include <map>
#include <string>
#include <string_view>

namespace frame {

// The interface clicks; each value's name is its clip under "audioclip/Marivoss/Sounds/".
enum class MarivossUIAFX {
    bigger_bet = 0,
    btn_in_paytable_click = 1,
    buy_click = 2,
    close_click = 3,
    max_bet = 4,
    paytable_click = 5,
    slot_click = 6,
    smaller_bet = 7,
    ui_click = 8,
    neighbor_slot = 9,
};
// The clip name of a click ("bigger_bet"), or empty for a value outside the list.
std::string_view clipNameOf(MarivossUIAFX click);

// Names for the theme sounds; nothing takes them, they only name what the game plays.
enum class MarivossAFX {
    LobbyBGM = 0,
    SlotsBGM = 1,
    WinAudio = 2,
    SpinClick = 3,
    SlotEnd0 = 4,
    ScatterGot0 = 5,
    ScatterGot1 = 6,
    ReelExpectingNormalStop = 7,
    ReelExpectingScatterStop = 8,
    FreeSpinStart = 9,
    FreeSpinEnd = 10,
};

// The game's sound service on the root node: plays named clips on three sources of its own, one
// for short effects, one for interface clicks and one for theme sounds that may fade out.
//
// Every play does nothing while the profile's sound switch is off; the service does not listen to
// the switch, it asks at every play, so switching off leaves a clip that is already playing alone.
// Two plays on one source cut each other (the second replaces the first); the three sources sound
// together. Clips are loaded on first use and cached by name for the whole run, a missing one too
// (as an empty entry, so it is not looked up again).
//
// While the service lives, the widget kit's buttons click through it, so every button of the game
// clicks exactly when sound is on.
class SoundManager : public MonoSingletion<SoundManager> {
public:
    static constexpr const char* JackPot_Notification = "Marivoss/ShotAFX/jackpot_notification";
    static constexpr const char* Balance_Increasing = "Marivoss/ShotAFX/balance_increasing";
    static constexpr const char* Curtain_Drawn = "Marivoss/Sounds/curtain_drawn";
    static constexpr const char* Common_Freespin_End = "Marivoss/ShotAFX/common_freespin_end";
    static constexpr const char* Common_Freespin_Got = "Marivoss/ShotAFX/common_freespin_got";
    static constexpr const char* Dog_Respin_Bind_Reel = "Marivoss/Sounds/dog_respin_bind_reel";
    static constexpr const char* Dog_Respin_Unbind_Reel = "Marivoss/Sounds/dog_respin_unbind_reel";
    static constexpr const char* Enter_Slot_Game = "Marivoss/ShotAFX/enter_slot_game";
    static constexpr const char* Enter_Slot_Loading = "Marivoss/ShotAFX/enter_slot_loading";
    static constexpr const char* Leprechaun_Freespin_Got = "Marivoss/ShotAFX/leprechaun_freespin_got";
    static constexpr const char* Leprechaun_Freespin_End = "Marivoss/ShotAFX/leprechaun_freespin_end";
    static constexpr const char* Loop_Welcome_Fb_Login = "Marivoss/ShotAFX/loop_welcome_fb_login";
    static constexpr const char* Reel_Expecting_Normal_Stop = "Marivoss/Sounds/reel_expecting_normal_stop";
    static constexpr const char* Reel_Expecting_Scatter_Stop = "Marivoss/Sounds/reel_expecting_scatter_stop";
    static constexpr const char* Reel_Stop = "Marivoss/Sounds/reel_stop";
    static constexpr const char* Scatter_Stop_1 = "Marivoss/Sounds/scatter_stop_1";
    static constexpr const char* Scatter_Stop_2 = "Marivoss/Sounds/scatter_stop_2";
    static constexpr const char* Spin_Click = "Marivoss/Sounds/spin_click";

    // The effect source's volume.
    static constexpr float effectVolume = 0.6f;

    engine::Ref<engine::AudioSource> audioSourceEffect;
    // The volume fade of the theme-sound source started by the last fading play, or none.
    engine::Tween fadeoutTween;

    // The click and theme-sound sources, added to the root on first use.
    engine::Ref<engine::AudioSource> afxSoundAudioSource();
    engine::Ref<engine::AudioSource> MarivossAudioSource();

    // "audioclip/NEW/" + name on the effect source.
    void PlayAudioEffect(std::string_view audioEffectName, bool loop = false);
    // "audioclip/Marivoss/Sounds/" + name on the click source.
    void PlayAFXSound(std::string_view audioEffectName, bool loop = false);
    // "audioclip/" + name on the theme-sound source, at full volume; with fadeout it fades to silence
    // over fadeoutDuration after fadeoutDelay (scaled time). A play without fading stops a fade that
    // is still waiting or running.
    void PlayMarivosSound(std::string_view audioEffectName, bool loop = false, bool fadeout = false,
                          float fadeoutDelay = 0, float fadeoutDuration = 0.5f);
    void StopAudioEffect();

    engine::ClipRef clipForGeneralAudio(std::string_view name);
    engine::ClipRef clipForName(std::string_view name);
    void playAllinSound() {}

    // Cache fillers: each loads its resource once and keeps the result under its key.
    void loadAudioClip(std::string_view name);
    void loadGeneralAudioClip(std::string_view name);
    void loadMarivossAudioClip(std::string_view name);
    void loadMarivossSoundsAudioClip(std::string_view name);
    void loadMarivossShotAFXAudioClip(std::string_view name);
    void loadMarivossWinMusicAudioClip(std::string_view name);

    static std::string generalKeyForName(std::string_view name) { return std::string(name); }
    static std::string marivossKeyForName(std::string_view name) { return "Marivoss/" + std::string(name); }
    static std::string marivossSoundsKeyForName(std::string_view name) {
        return "Marivoss/Sounds/" + std::string(name);
    }
    static std::string marivossShotAFXKeyForName(std::string_view name) {
        return "Marivoss/ShotAFX/" + std::string(name);
    }
    static std::string marivossWinMusiceyForName(std::string_view name) {
        return "Marivoss/WinMusic/" + std::string(name);
    }

    // Whether a name is cached (with or without a clip).
    bool isCached(std::string_view key) const { return _soundDictionary.contains(key); }
    std::size_t cachedCount() const { return _soundDictionary.size(); }

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    static bool soundOn();
    engine::Ref<engine::AudioSource> addQuietSource();
    // Loads the resource behind "audioclip/" + relative name into the cache under key.
    void cache(const std::string& key, std::string_view relativeName);
    engine::ClipRef cached(std::string_view key) const;
    static void playOn(engine::AudioSource& source, engine::ClipRef clip, bool loop);

    std::map<std::string, engine::ClipRef, std::less<>> _soundDictionary;
    engine::Ref<engine::AudioSource> afxSource_;
    engine::Ref<engine::AudioSource> marivossSource_;
};

} // namespace frame
