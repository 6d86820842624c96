#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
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
//
// A clip's samples are decoded the first time it plays. Short clips decode at once; longer ones
// (music, jingles) decode on another thread and their voice starts sounding when they are ready, a
// few milliseconds late, so a scene that starts its music is not held up by it.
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
    // How many clips have decoded samples held (or being decoded).
    std::size_t decodedClips() const { return chunks_.size(); }
    // Clips at least this long decode on another thread.
    static constexpr double decodeAsideSeconds = 1.5;

    // The sound setting: muted sources still keep time.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    void setVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const { return volumes_[std::size_t(channel)]; }

    // Used by AudioSource. A voice is a number of this system's (-1 for none), not a mixer channel:
    // a voice whose samples are still decoding has no channel yet.
    int startVoice(const ClipRef& clip, bool loop);
    void stopVoice(int voice, const ClipRef& clip);
    void pauseVoice(int voice, bool paused);
    void setVoiceVolume(int voice, float volume);
    // Whether the voice sounds on a mixer channel now (false while its samples decode).
    bool voiceSounding(int voice) const;
    void add(AudioSource& source);
    void remove(AudioSource& source);
    float gain(AudioChannel channel, bool sourceMuted) const;

    // What the mixer's device plays: clips are decoded into it.
    struct DeviceFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };
    // A decode's samples, or null and why not.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string failure;
    };

private:
    // Frees the samples of clips that died, once nothing sounds them any more.
    void freeFinished();

    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        std::shared_future<Decoded> decoded;
        bool ready() const;
        // The samples once decoded, else null.
        Mix_Chunk* get() const { return ready() ? decoded.get().chunk : nullptr; }
        bool failed() const { return ready() && !decoded.get().chunk; }
    };
    // The clip's entry, its decoding started if it was not yet. A start decodes a clip whose last
    // decode failed again (a file that could not be read for a moment sounds once it can be; one
    // that stays broken is read again at each start, which costs little beside the silence);
    // voices already waiting only look.
    enum class Retry { FailedDecodes, Never };
    Cached* chunkFor(const ClipRef& clip, Retry retry);
    // Warns that the clip plays silently and why, once a file.
    void reportFailedDecode(const ClipRef& clip, const Cached& cached);
    void freeChunk(Mix_Chunk* chunk);

    struct Voice {
        ClipRef clip;
        Mix_Chunk* chunk = nullptr; // what it plays once it has a channel
        int channel = -1;           // -1 while its samples decode
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };
    // Starts the voices whose samples have decoded; forgets those the mixer has finished.
    void startReadyVoices();
    void sound(Voice& voice, Mix_Chunk* chunk);

    World& world_;
    bool sdlAudio_ = false;
    bool device_ = false;
    bool muted_ = false;
    DeviceFormat format_;
    std::array<float, 2> volumes_{1, 1};
    std::map<std::string, std::weak_ptr<const AudioClip>> clips_;
    std::map<const AudioClip*, Cached> chunks_;
    std::set<std::string> reportedFailures_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 0;
    std::vector<Ref<AudioSource>> sources_;
};

} // namespace engine
