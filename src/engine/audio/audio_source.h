#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"

#include <optional>
#include <vector>

namespace engine {

// Plays clips on a node. Settings are read every step, so a change of volume or mute is heard at
// once. It plays its clip on enable when playOnAwake is set, and stops when disabled or deactivated.
// Time runs on the unscaled clock, with or without an audio device.
//
//   music->clip = audio.loadClip(path);
//   music->channel = AudioChannel::Music;
//   music->loop = true;
//   music->play();
//   music->fadeVolume(0, 1.5f).onComplete([music] { music->stop(); });
class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    AudioChannel channel = AudioChannel::Effects;

    // Plays the clip from its start, replacing what the source played before (not its one-shots).
    void play();
    // Plays another clip once over whatever plays, at volume * volumeScale.
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unPause();

    // The clip or a one-shot is playing (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

    // A tween of the volume: fades are just tweens.
    Tween fadeVolume(float to, Seconds duration);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        ClipRef clip;
        double position = 0;
        float scale = 1;
        bool loop = false;
        int channel = -1; // mixer channel, -1 when silent
    };
    // Moves the voices on by real time and hands their volumes to the mixer.
    void advance(AudioSystem& audio, double seconds);
    Voice start(const ClipRef& played, bool looping, float scale);
    void end(Voice& voice);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

} // namespace engine
