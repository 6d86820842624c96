/*
 * Keeps one main voice and a list of one-shots, and starts, pauses and stops them through the
 * AudioSystem. Positions are counted here from the step time passed to advance, not read from the
 * mixer, so a voice that got no mixer voice (-1) still runs and ends on time.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Adds the source to the system first, so that advance gets called; adding it again changes
// nothing. A one-shot started while the source is paused starts paused too.
AudioSource::Voice AudioSource::start(const ClipRef& played, bool looping, float scale) {
    auto& audio = world().system<AudioSystem>();
    audio.add(*this);
    Voice v{played, 0, scale, looping, audio.startVoice(played, looping)};
    audio.setVoiceVolume(v.channel, volume * scale * audio.gain(channel, mute));
    if (paused_) audio.pauseVoice(v.channel, true);
    return v;
}

void AudioSource::end(Voice& voice) {
    world().system<AudioSystem>().stopVoice(voice.channel, voice.clip);
    voice.channel = -1;
}

void AudioSource::play() {
    if (!clip) {
        Log::warning("{} has no clip to play", describe(*this));
        return;
    }
    if (main_) end(*main_);
    // Cleared before start, which would otherwise pause the new voice. The pause covers the whole
    // source, so waiting one-shots resume as well.
    paused_ = false;
    for (auto& v : oneShots_)
        world().system<AudioSystem>().pauseVoice(v.channel, false);
    main_ = start(clip, loop, 1);
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::warning("{} was given no clip for a one-shot", describe(*this));
        return;
    }
    oneShots_.push_back(start(oneShot, false, volumeScale));
}

void AudioSource::stop() {
    if (main_) end(*main_);
    main_.reset();
    for (auto& v : oneShots_)
        end(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    if (paused_) return;
    paused_ = true;
    auto& audio = world().system<AudioSystem>();
    if (main_) audio.pauseVoice(main_->channel, true);
    for (auto& v : oneShots_)
        audio.pauseVoice(v.channel, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    auto& audio = world().system<AudioSystem>();
    if (main_) audio.pauseVoice(main_->channel, false);
    for (auto& v : oneShots_)
        audio.pauseVoice(v.channel, false);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_.has_value() || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? float(main_->position) : 0.f;
}

Tween AudioSource::fadeVolume(float to, Seconds duration) {
    Ref<AudioSource> self(*this);
    return tween::to(
        self, [self] { return self->volume; }, [self](float v) { self->volume = v; }, to, duration);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::advance(AudioSystem& audio, double seconds) {
    if (paused_) return;
    // Returns false once a voice has played to its end.
    auto run = [&](Voice& v) {
        v.position += seconds;
        double length = v.clip->length();
        if (v.position >= length) {
            if (v.loop && length > 0) {
                // Keeps the overshoot: position 10.5 in a 4 second loop becomes 2.5. A looping
                // clip of zero length ends instead, as fmod by zero gives no number.
                v.position = std::fmod(v.position, length);
            } else {
                end(v);
                return false;
            }
        }
        // Sent again each step, so changes to volume, mute or the channel's gain reach voices
        // already playing.
        audio.setVoiceVolume(v.channel, volume * v.scale * audio.gain(channel, mute));
        return true;
    };
    if (main_ && !run(*main_)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !run(v); });
}

} // namespace engine
