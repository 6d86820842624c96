// The three-reel machines' music, heard from the lobby on as a player would: entering a machine
// starts its loop from silence and fades it in, and the sound switch fades it out and back.
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "frame/player_data.h"
#include "frame/sound/background_music.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* machineMusic = "sounds/music/three_reel";

class ThreeReelMusic : public ::testing::Test {
protected:
    // options() runs as this member's initializer, so the game hooks are installed before the
    // driver is built.
    playtest::Driver driver{options()};
    // The machine music's volume at every step since it first played.
    std::vector<float> heard;

    static playtest::Options options() {
        playtest::installGameHooks();
        playtest::Options options;
        options.seed = 3;
        return options;
    }

    // The level and the sound setting must be in place before the machine is entered, since the
    // tests judge what the machine does with them from its first step.
    void enterHotSeven(bool soundOn) {
        driver.setInt("level", 5);
        driver.launch();
        testsupport::passLobbyEntry(driver);
        frame::PlayerData::Instance()->SoundOn(soundOn);
        // Hooked up before the machine is entered, so the first step on which the music plays is
        // not missed.
        driver.afterStep = [this] {
            auto source = music();
            // Recording begins with the first playing step and then goes on even if the music
            // stops. An index into heard is therefore a count of steps since the start, and
            // dividing it by stepsPerSecond gives seconds.
            if (source && (source->isPlaying() || !heard.empty())) heard.push_back(source->volume);
        };
        ASSERT_EQ(testsupport::enterMachine(driver, "hot seven"), "Slot33_2\n");
    }
    engine::Ref<frame::DOSoundController> controller() {
        return driver.world().findComponent<frame::DOSoundController>();
    }
    // Looked up anew on each call, and null while the scene holds no sound controller, as the
    // recorder may find before the machine's scene is in.
    engine::Ref<engine::AudioSource> music() {
        auto found = controller();
        return found ? found->get<engine::AudioSource>() : nullptr;
    }
};

TEST_F(ThreeReelMusic, EnteringFadesTheLoopInAndTheSwitchFadesItOutAndBack) {
    enterHotSeven(true);
    auto source = music();
    ASSERT_TRUE(source) << "the machine scene carries its music";
    EXPECT_EQ(source->owner().name(), "BackgroundMusic");
    EXPECT_EQ(source->clip, engine::resources(driver.world()).clip(machineMusic));
    ASSERT_TRUE(source->clip);
    EXPECT_TRUE(source->loop);
    const float appear = controller()->musicAppearTime;
    ASSERT_GT(appear, 0);
    driver.wait(appear + 0.5);
    ASSERT_FALSE(heard.empty()) << "the music plays from the machine's start";
    EXPECT_LT(heard.front(), 0.1f) << "it starts from silence";
    // Turns half the fade time into an index of heard. With a fade of 2 s at 60 steps a second it
    // would be 2 / 2 * 60 = 60.
    const auto halfway = std::size_t(appear / 2 * engine::Time::stepsPerSecond);
    ASSERT_GT(heard.size(), halfway);
    EXPECT_GT(heard[halfway], 0.2f) << "rising";
    EXPECT_LT(heard[halfway], 0.95f) << "rising";
    // Searches for exactly 1, so the fade has to land on full volume and not merely come near it.
    // The place where it first does gives the fade's length, checked to within 0.1 s.
    const auto full = std::find(heard.begin(), heard.end(), 1.f);
    ASSERT_NE(full, heard.end());
    EXPECT_NEAR(double(full - heard.begin()) / engine::Time::stepsPerSecond, appear, 0.1);
    EXPECT_TRUE(source->isPlaying());

    frame::PlayerData::Instance()->SoundOn(false);
    // Halfway through the fade-out the loop must still be playing at a middling volume, which
    // tells a fade from a sudden cut.
    driver.wait(appear / 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->volume, 0.2f);
    EXPECT_LT(source->volume, 0.8f);
    driver.wait(appear / 2 + 0.1);
    EXPECT_FALSE(source->isPlaying()) << "sound off silences it";

    frame::PlayerData::Instance()->SoundOn(true);
    // A single step, so that the play position is still near zero if the loop restarted, whereas a
    // resumed one would stand further on.
    driver.steps(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.1f) << "from the loop's start";
    driver.wait(appear + 0.1);
    EXPECT_FLOAT_EQ(source->volume, 1);
}

TEST_F(ThreeReelMusic, WithSoundOffTheMachineIsSilentUntilSoundComesOn) {
    enterHotSeven(false);
    driver.wait(3);
    ASSERT_TRUE(music());
    // The recorder looks at every step from before the machine was entered, so an empty list rules
    // out even a brief sound, which a check of isPlaying() at this point would not.
    EXPECT_TRUE(heard.empty()) << "nothing played";
    frame::PlayerData::Instance()->SoundOn(true);
    driver.wait(controller()->musicAppearTime + 0.1);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume, 1);
}

} // namespace
