#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int mixFrequency = 44100;
constexpr int mixChannels = 2;
constexpr int mixChunkBytes = 1024;
constexpr int voiceCount = 32;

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
    device_ = true;
}

AudioSystem::~AudioSystem() {
    if (device_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, cached] : chunks_)
            Mix_FreeChunk(cached.chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipRef AudioSystem::loadClip(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    if (auto it = clips_.find(key); it != clips_.end())
        if (auto clip = it->second.lock()) return clip;
    auto clip = AudioClip::open(path);
    if (clip) clips_[key] = clip;
    return clip;
}

void AudioSystem::unloadUnused() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired()) {
            // A chunk may still sound on a channel; stop those first.
            for (int ch = 0; ch < voiceCount; ++ch)
                if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
            Mix_FreeChunk(it->second.chunk);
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

Mix_Chunk* AudioSystem::chunkFor(const ClipRef& clip) {
    auto it = chunks_.find(clip.get());
    // The address may have been reused by a newer clip once the old one died.
    if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != chunks_.end()) {
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip->path().c_str());
    if (!chunk) {
        Log::warning("cannot decode \"{}\": {}", clip->path().string(), Mix_GetError());
        return nullptr;
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

int AudioSystem::startVoice(const ClipRef& clip, bool loop) {
    if (!device_ || !clip) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) Log::warning("all {} voices are busy: \"{}\" plays silently", voiceCount, clip->name());
    return channel;
}

void AudioSystem::stopVoice(int channel, const ClipRef& clip) {
    if (!device_ || channel < 0) return;
    auto it = chunks_.find(clip.get());
    // Only halt the channel while it still plays this clip; it may have been handed on.
    if (it != chunks_.end() && Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
}

void AudioSystem::pauseVoice(int channel, bool paused) {
    if (!device_ || channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void AudioSystem::setVoiceVolume(int channel, float volume) {
    if (!device_ || channel < 0) return;
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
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
    freeFinished();
}

void AudioSystem::freeFinished() {
    if (!device_) return;
    // A scene's clips die with it, and each visit reads them anew, so without this every visit
    // would leave its decoded samples behind. A sound still ringing out keeps its samples until it
    // ends.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool keep = !it->second.clip.expired();
        for (int ch = 0; ch < voiceCount && !keep; ++ch)
            keep = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        if (keep) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
    }
    std::erase_if(clips_, [](auto& entry) { return entry.second.expired(); });
}

} // namespace engine
