#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int mixFrequency = 44100;
constexpr int mixChannels = 2;
constexpr int mixChunkBytes = 1024;
constexpr int voiceCount = 32;

// A whole Ogg Vorbis file decoded into a chunk in the device's format. The mixer's own reader would
// do the same but holds the audio device's lock while it decodes, so every mixer call of the game's
// thread would wait for a long clip decoding beside it. Files of other kinds, and the rare Ogg files
// this does not take (chained streams, more than two channels, whose order differs from the
// device's), are left to the mixer's reader. Runs on any thread: failures are returned, not logged.
AudioSystem::Decoded decodeChunk(const std::string& path, const AudioSystem::DeviceFormat& device) {
    auto mixerReads = [&]() -> AudioSystem::Decoded {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) return {chunk, {}};
        return {nullptr, fmt::format("the mixer cannot read it ({})", Mix_GetError())};
    };
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return mixerReads();
    const vorbis_info* info = ov_info(&file, -1);
    if (info && (ov_streams(&file) != 1 || info->channels > 2)) {
        ov_clear(&file);
        return mixerReads();
    }
    auto fail = [&](std::string why) -> AudioSystem::Decoded {
        ov_clear(&file);
        return {nullptr, std::move(why)};
    };
    if (!info) return fail("it has no stream information");
    std::vector<Uint8> pcm;
    Uint8 buffer[16384];
    int section = 0;
    for (long n = 1; n != 0;) {
        n = ov_read(&file, reinterpret_cast<char*>(buffer), int(sizeof buffer),
                    SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n > 0)
            pcm.insert(pcm.end(), buffer, buffer + n);
        else if (n < 0 && n != OV_HOLE) // a hole is a gap in the data, played past
            return fail(fmt::format("its data is damaged (error {})", n));
    }
    if (pcm.empty()) return fail("it holds no samples");
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(info->channels), int(info->rate), device.format,
                          Uint8(device.channels), device.frequency) < 0)
        return fail(fmt::format(
            "no conversion from {} channels at {} Hz to the device's {} channels at {} Hz, "
            "format {:#x} ({})",
            info->channels, info->rate, device.channels, device.frequency, device.format, SDL_GetError()));
    ov_clear(&file);
    cvt.len = int(pcm.size());
    cvt.buf = static_cast<Uint8*>(SDL_malloc(pcm.size() * std::size_t(cvt.len_mult)));
    if (!cvt.buf) return {nullptr, "out of memory"};
    std::memcpy(cvt.buf, pcm.data(), pcm.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return {nullptr, fmt::format("converting it failed ({})", SDL_GetError())};
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(cvt.buf);
        return {nullptr, "out of memory"};
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples with SDL_free
    chunk->abuf = cvt.buf;
    chunk->alen = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
    chunk->volume = MIX_MAX_VOLUME;
    return {chunk, {}};
}

// One decode and where its result goes.
struct DecodeJob {
    std::string path;
    AudioSystem::DeviceFormat format;
    std::promise<AudioSystem::Decoded> result;
    void run() { result.set_value(decodeChunk(path, format)); }
};

// Runs the job on a thread of SDL's own, which frees what SDL keeps for the thread (the text of an
// error a failed decode leaves) when it ends; a thread SDL did not make would keep it for good.
// False, with the job still the caller's, when no thread can be had.
bool decodeAside(std::unique_ptr<DecodeJob>& job) {
    auto run = [](void* data) {
        std::unique_ptr<DecodeJob>(static_cast<DecodeJob*>(data))->run();
        return 0;
    };
    SDL_Thread* thread = SDL_CreateThread(run, "clip decode", job.get());
    if (!thread) return false;
    job.release(); // the thread owns it now
    SDL_DetachThread(thread);
    return true;
}

} // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("no audio ({}): the game plays silently", SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    if (Mix_OpenAudio(mixFrequency, MIX_DEFAULT_FORMAT, mixChannels, mixChunkBytes) != 0) {
        Log::info("no audio device ({}): the game plays silently", Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(voiceCount);
    Mix_QuerySpec(&format_.frequency, &format_.format, &format_.channels);
    device_ = true;
}

AudioSystem::~AudioSystem() {
    if (device_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, cached] : chunks_)
            if (Mix_Chunk* chunk = cached.decoded.get().chunk)
                Mix_FreeChunk(chunk); // waits for a decode under way
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::Cached::ready() const {
    return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ClipRef AudioSystem::loadClip(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    if (auto it = clips_.find(key); it != clips_.end())
        if (auto clip = it->second.lock()) return clip;
    auto clip = AudioClip::open(path);
    if (clip) clips_[key] = clip;
    return clip;
}

void AudioSystem::freeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    // A chunk may still sound on a channel; stop those first.
    for (int ch = 0; ch < voiceCount; ++ch)
        if (Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk);
}

void AudioSystem::unloadUnused() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired() && it->second.ready()) {
            freeChunk(it->second.get());
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(clips_, [](auto& entry) { return entry.second.expired(); });
}

void AudioSystem::setVolume(AudioChannel channel, float volume) {
    volumes_[std::size_t(channel)] = std::clamp(volume, 0.f, 1.f);
}

float AudioSystem::gain(AudioChannel channel, bool sourceMuted) const {
    return muted_ || sourceMuted ? 0.f : volumes_[std::size_t(channel)];
}

AudioSystem::Cached* AudioSystem::chunkFor(const ClipRef& clip, Retry retry) {
    auto it = chunks_.find(clip.get());
    // The address may have been reused by a newer clip once the old one died.
    if (it != chunks_.end() && it->second.clip.lock() == clip) {
        if (retry == Retry::Never || !it->second.failed()) return &it->second;
        chunks_.erase(it);
    } else if (it != chunks_.end()) {
        if (!it->second.ready()) return nullptr; // the old clip's decode ends first
        freeChunk(it->second.get());
        chunks_.erase(it);
    }
    // Another thread must not log; a failed decode is reported when its voice would start.
    auto job = std::make_unique<DecodeJob>();
    job->path = clip->path().string();
    job->format = format_;
    std::shared_future<Decoded> decoded = job->result.get_future().share();
    if (clip->length() < decodeAsideSeconds || !decodeAside(job)) job->run();
    return &(chunks_[clip.get()] = {clip, std::move(decoded)});
}

void AudioSystem::reportFailedDecode(const ClipRef& clip, const Cached& cached) {
    const std::string path = clip->path().string();
    if (reportedFailures_.insert(path).second)
        Log::warning("cannot decode \"{}\": {}; it plays silently", path, cached.decoded.get().failure);
}

void AudioSystem::sound(Voice& voice, Mix_Chunk* chunk) {
    voice.chunk = chunk;
    voice.channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (voice.channel < 0) {
        Log::warning("all {} voices are busy: \"{}\" plays silently", voiceCount, voice.clip->name());
        return;
    }
    Mix_Volume(voice.channel, int(std::lround(std::clamp(voice.volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (voice.paused) Mix_Pause(voice.channel);
}

int AudioSystem::startVoice(const ClipRef& clip, bool loop) {
    if (!device_ || !clip) return -1;
    Cached* cached = chunkFor(clip, Retry::FailedDecodes);
    if (!cached) return -1;
    if (cached->failed()) {
        reportFailedDecode(clip, *cached);
        return -1;
    }
    const bool ready = cached->ready();
    const int id = nextVoice_;
    nextVoice_ = nextVoice_ == std::numeric_limits<int>::max() ? 0 : nextVoice_ + 1;
    Voice& voice = voices_[id] = {clip, nullptr, -1, loop, false, 1};
    if (ready) {
        sound(voice, cached->get());
        if (voice.channel < 0) {
            voices_.erase(id);
            return -1;
        }
    }
    return id;
}

void AudioSystem::stopVoice(int id, const ClipRef&) {
    auto it = voices_.find(id);
    if (!device_ || it == voices_.end()) return;
    const Voice& voice = it->second;
    // Only halt the channel while it still plays this voice's samples; it may have been handed on.
    if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.chunk) Mix_HaltChannel(voice.channel);
    voices_.erase(it);
}

void AudioSystem::pauseVoice(int id, bool paused) {
    auto it = voices_.find(id);
    if (!device_ || it == voices_.end()) return;
    it->second.paused = paused;
    if (it->second.channel < 0) return;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void AudioSystem::setVoiceVolume(int id, float volume) {
    auto it = voices_.find(id);
    if (!device_ || it == voices_.end()) return;
    it->second.volume = volume;
    if (it->second.channel >= 0)
        Mix_Volume(it->second.channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool AudioSystem::voiceSounding(int id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && it->second.channel >= 0;
}

void AudioSystem::startReadyVoices() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (voice.channel < 0) {
            Cached* cached = chunkFor(voice.clip, Retry::Never);
            if (cached && cached->ready()) {
                if (Mix_Chunk* chunk = cached->get())
                    sound(voice, chunk);
                else
                    reportFailedDecode(voice.clip, *cached);
                if (voice.channel < 0) { // undecodable or no free channel: it stays silent
                    it = voices_.erase(it);
                    continue;
                }
            }
        } else if (!(Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk)) {
            // Played out (or handed on) without being stopped: nothing refers to its channel now.
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
}

void AudioSystem::add(AudioSource& source) {
    Ref<AudioSource> ref(source);
    if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::remove(AudioSource& source) {
    std::erase(sources_, Ref<AudioSource>(source));
}

void AudioSystem::step(StepPhase phase) {
    if (phase != StepPhase::Tweens) return;
    const double dt = double(world_.time().unscaledDeltaTime);
    for (auto& s : std::vector(sources_))
        if (auto* source = s.get()) source->advance(*this, dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    if (device_) startReadyVoices();
    freeFinished();
}

void AudioSystem::freeFinished() {
    if (!device_) return;
    // A scene's clips die with it, and each visit reads them anew, so without this every visit
    // would leave its decoded samples behind. A sound still ringing out keeps its samples until it
    // ends, and a decode under way finishes first.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool keep = !it->second.clip.expired() || !it->second.ready();
        Mix_Chunk* chunk = keep ? nullptr : it->second.get();
        for (int ch = 0; ch < voiceCount && !keep && chunk; ++ch)
            keep = Mix_Playing(ch) && Mix_GetChunk(ch) == chunk;
        if (keep) {
            ++it;
            continue;
        }
        if (chunk) Mix_FreeChunk(chunk);
        it = chunks_.erase(it);
    }
    std::erase_if(clips_, [](auto& entry) { return entry.second.expired(); });
}

} // namespace engine
