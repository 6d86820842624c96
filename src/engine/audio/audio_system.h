#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioSource;

// The two volume groups of the game's sound settings.
enum class AudioChannel { Effects, Music };

// Plays the game's sound through the mixer. When no audio device can be opened (no sound card, or
// SDL_AUDIODRIVER naming none), the game plays silently with the same timing: sources keep time on
// the unscaled clock either way, so they report playing until their clip's length has passed.
// Sound runs on real time: the time scale does not slow it.
class AudioSystem final : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    void step(StepPhase phase) override;
    int order() const override { return 20; }

    bool hasDevice() const { return device_; }

    // Clips by file path, read once and shared; nullptr for a file that cannot be read.
    ClipRef loadClip(const std::filesystem::path& path);
    // Frees decoded samples of clips that nothing holds any more.
    void unloadUnused();
    // How many clips have decoded samples held.
    std::size_t decodedClips() const { return chunks_.size(); }

    // The sound setting: muted sources still keep time.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    void setVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const { return volumes_[std::size_t(channel)]; }

    // Used by AudioSource.
    int startVoice(const ClipRef& clip, bool loop);
    void stopVoice(int channel, const ClipRef& clip);
    void pauseVoice(int channel, bool paused);
    void setVoiceVolume(int channel, float volume);
    void add(AudioSource& source);
    void remove(AudioSource& source);
    float gain(AudioChannel channel, bool sourceMuted) const;

private:
    // Frees the samples of clips that died, once nothing sounds them any more.
    void freeFinished();

    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const ClipRef& clip);

    World& world_;
    bool sdlAudio_ = false;
    bool device_ = false;
    bool muted_ = false;
    std::array<float, 2> volumes_{1, 1};
    std::map<std::string, std::weak_ptr<const AudioClip>> clips_;
    std::map<const AudioClip*, Cached> chunks_;
    std::vector<Ref<AudioSource>> sources_;
};

} // namespace engine
