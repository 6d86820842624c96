#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound file known to the game: where it is and how long it plays. The length comes from the
// file's header, so it is known with no audio device; the samples are decoded only when a device
// is open and the clip is first played.
class AudioClip {
public:
    AudioClip(std::filesystem::path path, double length) : path_(std::move(path)), length_(length) {}

    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.stem().string(); }
    // Seconds.
    double length() const { return length_; }

    // Reads the length of an Ogg Vorbis or WAV file; nullptr (with a warning) when it cannot.
    static std::shared_ptr<const AudioClip> open(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
    double length_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
