/*
 * Finds how long a sound file plays, with SDL for WAV and vorbisfile for the rest, and makes a
 * clip of its path and length. Both readers signal failure with a negative length, which open
 * turns into a warning and nullptr.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

double oggLength(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return -1;
    double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

double wavLength(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) return -1;
    SDL_FreeWAV(data);
    // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    double frameBytes = double(SDL_AUDIO_BITSIZE(spec.format) / 8) * double(spec.channels);
    return frameBytes > 0 && spec.freq > 0 ? double(bytes) / frameBytes / double(spec.freq) : -1;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::open(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Any extension but .wav, in either case, is tried as Ogg Vorbis.
    double length = ext == ".wav" ? wavLength(path) : oggLength(path);
    if (length < 0) {
        Log::warning("cannot read the sound file \"{}\"", path.string());
        return nullptr;
    }
    return std::make_shared<const AudioClip>(path, length);
}

} // namespace engine
