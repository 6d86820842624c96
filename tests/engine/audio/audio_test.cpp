#include "support/engine_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using testsupport::EngineTest;

namespace {

const std::filesystem::path tone =
    std::filesystem::path(SLOTS_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg";
constexpr double toneSeconds = 16538.0 / 22050; // a little over 0.75 s
// Two seconds: long enough to decode on another thread.
const std::filesystem::path longTone =
    std::filesystem::path(SLOTS_SOURCE_DIR) / "tests/engine/audio/data/long_tone.ogg";

// A world whose audio opens with the given SDL driver ("none" opens no device at all).
class Audio : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Speaker");

    void TearDown() override {
        EngineTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioSystem& open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return world.system<AudioSystem>();
    }
    Ref<AudioSource> source(const ClipRef& clip) {
        World::BuildScope scope(world);
        auto s = node->add<AudioSource>();
        s->clip = clip;
        s->playOnAwake = false;
        return s;
    }
};

} // namespace

TEST_F(Audio, ClipLengthsAreKnownWithoutADeviceAndSourcesKeepSilentTime) {
    auto& audio = open("none");
    EXPECT_FALSE(audio.hasDevice());
    auto clip = audio.loadClip(tone);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), toneSeconds, 1e-6);
    EXPECT_EQ(audio.loadClip(tone), clip); // one clip per file

    auto s = source(clip);
    s->play();
    world.setTimeScale(0); // sound runs on real time
    seconds(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    seconds(0.25);
    EXPECT_TRUE(s->isPlaying()); // 0.75 s is not quite the whole clip
    steps(1);
    EXPECT_FALSE(s->isPlaying());

    s->loop = true;
    s->play();
    seconds(2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), std::fmod(2.0, toneSeconds), 1e-3);
    s->pause();
    seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), std::fmod(2.0, toneSeconds), 1e-3);
    s->unPause();
    s->node()->setActive(false); // deactivation stops it
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, WithADeviceTheTimingIsTheSame) {
    auto& audio = open("dummy");
    ASSERT_TRUE(audio.hasDevice());
    auto clip = audio.loadClip(tone);
    auto s = source(clip);
    s->playOnAwake = true;
    node->setActive(false);
    node->setActive(true); // plays on enable
    EXPECT_TRUE(s->isPlaying());
    s->playOneShot(clip, 0.5f);
    seconds(0.5);
    s->stop(); // the one-shot ends too
    EXPECT_FALSE(s->isPlaying());
    s->play();
    seconds(0.5);
    s->playOneShot(clip);
    seconds(0.5);
    EXPECT_TRUE(s->isPlaying()); // the clip has ended, the one-shot has not
    EXPECT_EQ(s->time(), 0);
    seconds(0.3);
    EXPECT_FALSE(s->isPlaying());
}

// A scene's clips die with the scene and the next visit reads them anew: the samples decoded for
// the last visit are let go, so visits do not add up in memory.
TEST_F(Audio, DecodedSamplesGoWithTheirClipOnceSilent) {
    auto& audio = open("dummy");
    ASSERT_TRUE(audio.hasDevice());
    for (int visit = 0; visit < 5; ++visit) {
        auto clip = audio.loadClip(tone);
        auto speaker = world.createRoot("Visit");
        Ref<AudioSource> s;
        {
            World::BuildScope scope(world);
            s = speaker->add<AudioSource>();
            s->clip = clip;
            s->playOnAwake = false;
        }
        s->play();
        steps(1);
        EXPECT_EQ(audio.decodedClips(), 1u) << "visit " << visit;
        s->stop();
        speaker->destroy();
        clip.reset();
        steps(2);
        EXPECT_EQ(audio.decodedClips(), 0u) << "visit " << visit;
    }
}

// Music and jingles decode on another thread and sound once ready: the step that starts them is not
// held up, and their source keeps the same time as with no device. Short clips sound at once.
TEST_F(Audio, LongClipsDecodeAsideAndSoundOnceReady) {
    auto& audio = open("dummy");
    ASSERT_TRUE(audio.hasDevice());
    auto shortClip = audio.loadClip(tone);
    ASSERT_LT(shortClip->length(), AudioSystem::decodeAsideSeconds);
    const int click = audio.startVoice(shortClip, false);
    EXPECT_TRUE(audio.voiceSounding(click));
    audio.stopVoice(click, shortClip);
    EXPECT_FALSE(audio.voiceSounding(click));

    auto clip = audio.loadClip(longTone);
    ASSERT_GE(clip->length(), AudioSystem::decodeAsideSeconds);
    auto s = source(clip);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    const int direct = audio.startVoice(clip, true);
    ASSERT_GE(direct, 0);
    audio.pauseVoice(direct, true); // settings given before the samples arrive wait for them
    audio.setVoiceVolume(direct, 0.25f);
    for (int i = 0; i < 200 && !audio.voiceSounding(direct); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        steps(1);
    }
    ASSERT_TRUE(audio.voiceSounding(direct));
    EXPECT_EQ(audio.decodedClips(), 2u); // one decode serves both voices
    audio.pauseVoice(direct, false);
    audio.stopVoice(direct, clip);
    EXPECT_FALSE(audio.voiceSounding(direct));

    const float started = s->time();
    seconds(1);
    EXPECT_NEAR(s->time(), started + 1.0, 1e-3);
    seconds(1.05 - started);
    EXPECT_FALSE(s->isPlaying()); // it ends by its own clock, however late its samples came
    node->destroy();
    clip.reset();
    shortClip.reset();
    steps(2);
    EXPECT_EQ(audio.decodedClips(), 0u);
}

// A clip whose samples cannot be decoded plays silently and says why, once; its next start tries
// again, so a file that was only unreadable for a moment sounds once it can be read. Short clips
// decode at once; long ones beside the game, and a voice stopped before its decode failed does not
// use up the next start.
TEST_F(Audio, AFailedDecodeIsReportedOnceAndTriedAgainAtTheNextStart) {
    auto& audio = open("dummy");
    ASSERT_TRUE(audio.hasDevice());
    for (const auto& original : {tone, longTone}) {
        SCOPED_TRACE(original.filename().string());
        const auto file = std::filesystem::temp_directory_path() /
                          ("decode_" + std::to_string(::getpid()) + "_" + original.filename().string());
        std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
        auto clip = audio.loadClip(file); // its length is read now
        ASSERT_TRUE(clip);
        const bool aside = clip->length() >= AudioSystem::decodeAsideSeconds;
        {
            std::ofstream damaged(file, std::ios::binary | std::ios::trunc);
            damaged << "OggS but nothing a decoder could take";
        }
        std::vector<std::string> warnings;
        Log::setSink([&](const LogEntry& line) {
            if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        });
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int voice = audio.startVoice(clip, false);
            if (aside) {
                // Stopped before its decode has ended: the failure is found by the next start.
                EXPECT_GE(voice, 0) << "attempt " << attempt;
                audio.stopVoice(voice, clip);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                steps(1);
            } else {
                EXPECT_LT(voice, 0) << "attempt " << attempt;
            }
        }
        Log::setSink(nullptr);
        ASSERT_EQ(warnings.size(), aside ? 0u : 1u);
        if (!aside) {
            EXPECT_NE(warnings[0].find("mixer cannot read it"), std::string::npos) << warnings[0];
        }

        std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
        const int voice = audio.startVoice(clip, false);
        ASSERT_GE(voice, 0);
        for (int i = 0; i < 200 && !audio.voiceSounding(voice); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            steps(1);
        }
        EXPECT_TRUE(audio.voiceSounding(voice));
        audio.stopVoice(voice, clip);
        std::filesystem::remove(file);
    }
}

TEST_F(Audio, MuteVolumesFadesAndMissingFiles) {
    auto& audio = open("none");
    audio.setVolume(AudioChannel::Music, 0.5f);
    EXPECT_EQ(audio.gain(AudioChannel::Music, false), 0.5f);
    EXPECT_EQ(audio.gain(AudioChannel::Effects, true), 0);
    audio.setMuted(true);
    EXPECT_EQ(audio.gain(AudioChannel::Effects, false), 0);
    auto s = source(audio.loadClip(tone));
    s->play();
    seconds(0.25);
    EXPECT_TRUE(s->isPlaying()); // muted sources keep time
    s->fadeVolume(0.2f, 0.25f);
    seconds(0.25);
    EXPECT_FLOAT_EQ(s->volume, 0.2f);
    EXPECT_EQ(audio.loadClip(tone.parent_path() / "missing.ogg"), nullptr); // a warning, not an error
}

TEST_F(Audio, TheMixerDecodesAndPlaysOggThroughTheDiskDriver) {
    auto out = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        World sound(2);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        auto& audio = sound.system<AudioSystem>();
        ASSERT_TRUE(audio.hasDevice());
        auto s = sound.createRoot("Speaker")->add<AudioSource>();
        s->clip = audio.loadClip(tone);
        s->play();
        // The driver writes on its own thread, as fast as its delay lets it; wait until the tone has
        // been mixed. Only the start of the file is read: it grows faster than a slow (sanitizer)
        // build could read the whole of it, and the tone starts within its first second.
        bool heard = false;
        std::vector<char> bytes(4 << 20);
        for (int i = 0; i < 100 && !heard; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream raw(out, std::ios::binary);
            raw.read(bytes.data(), std::streamsize(bytes.size()));
            const auto got = std::size_t(raw.gcount());
            heard = std::any_of(bytes.begin(), bytes.begin() + std::ptrdiff_t(got),
                                [](char b) { return b != 0; });
        }
        EXPECT_TRUE(heard);
    }
    std::filesystem::remove(out);
}
