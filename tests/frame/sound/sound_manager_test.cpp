/*
 * Checks the sound service from the names callers use down to the clip that sounds. A name is
 * mapped to a baked clip, loaded through a cache and played on one of three sources: effects,
 * clicks or theme sounds. A source holds one clip at a time, while the three can sound together.
 * The switch in PlayerData is asked when a play is requested, before loading, and does not touch
 * what already sounds. Further tests cover fading, the kit's click hook and the older service with
 * its preloaded set.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"
#include "frame/sound/sound_controller.h"
#include "frame/sound/sound_manager.h"
#include "toolkit/widgets/click_sound.h"

namespace frame {
namespace {

class SoundManagerTest : public testsupport::GameTest {
protected:
    engine::Ref<SoundManager> sound;

    void SetUp() override {
        GameTest::SetUp();
        sound = SoundManager::Instance();
        ASSERT_TRUE(sound);
    }
    // Gives an empty string when the source is silent or has no clip, so one comparison checks
    // both that it plays and what it plays.
    static std::string playing(const engine::Ref<engine::AudioSource>& source) {
        return source->isPlaying() && source->clip ? source->clip->name() : "";
    }
};

// Every name the game plays, as its callers write it below "audioclip/".
std::vector<std::string> namesTheGamePlays() {
    std::vector<std::string> names{
        SoundManager::JackPot_Notification,
        SoundManager::Balance_Increasing,
        SoundManager::Curtain_Drawn,
        SoundManager::Common_Freespin_End,
        SoundManager::Common_Freespin_Got,
        SoundManager::Dog_Respin_Bind_Reel,
        SoundManager::Dog_Respin_Unbind_Reel,
        SoundManager::Enter_Slot_Game,
        SoundManager::Enter_Slot_Loading,
        SoundManager::Leprechaun_Freespin_Got,
        SoundManager::Leprechaun_Freespin_End,
        SoundManager::Loop_Welcome_Fb_Login,
        SoundManager::Reel_Expecting_Normal_Stop,
        SoundManager::Reel_Expecting_Scatter_Stop,
        SoundManager::Reel_Stop,
        SoundManager::Scatter_Stop_1,
        SoundManager::Scatter_Stop_2,
        SoundManager::Spin_Click,
    };
    // Casts 0 to 9 to the enum, so these ten values must each have a clip name.
    for (int click = 0; click < 10; ++click)
        names.push_back("Marivoss/Sounds/" + std::string(clipNameOf(MarivossUIAFX(click))));
    for (const char* effect : {"paytable_scroll", "paytable_close", "paytable_open", "autospin_click",
                               "spin_click", "bet/activate_max_bet"})
        names.push_back("NEW/" + std::string(effect));
    // The prefix already ends in 0, so step 3 gives pi_bet_03 while step 13 gives pi_bet_013, with
    // three digits. The names must be kept in this form, since the lookup goes by the exact text.
    for (int step = 1; step <= 13; ++step)
        names.push_back("NEW/bet/pi_bet_0" + std::to_string(step));
    return names;
}

TEST_F(SoundManagerTest, EveryNameTheGamePlaysIsARealClip) {
    auto names = namesTheGamePlays();
    // Guards the list itself: 18 constants, 10 clicks, 6 effects and 13 bet steps make 47 names.
    ASSERT_EQ(names.size(), 18u + 10 + 6 + 13);
    auto& res = engine::resources(world);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto clip = res.clip(bakedSoundFor(name));
        ASSERT_TRUE(clip);
        // The bounds catch clips that are practically empty or far too long for an effect.
        EXPECT_GT(clip->length(), 0.03);
        EXPECT_LT(clip->length(), 10);
    }
    for (const auto& name : knownSoundNames())
        EXPECT_TRUE(res.clip(bakedSoundFor(name))) << name;
    // The ladder's steps climb: each its own clip.
    EXPECT_NE(bakedSoundFor("NEW/bet/pi_bet_01"), bakedSoundFor("NEW/bet/pi_bet_013"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(res.misses().empty()) << res.misses().front();
}

TEST_F(SoundManagerTest, WithTheSwitchOffNothingPlaysAndNothingIsLoaded) {
    PlayerData::Instance()->SoundOn(false);
    sound->PlayAudioEffect("spin_click");
    sound->PlayAFXSound("ui_click");
    sound->PlayMarivosSound(SoundManager::Enter_Slot_Loading);
    widgets::playClickSound();
    // A count of 0 shows that the switch is asked before the cache is filled, not just before
    // playing.
    EXPECT_EQ(sound->cachedCount(), 0u);
    EXPECT_FALSE(sound->audioSourceEffect->isPlaying());
    EXPECT_FALSE(sound->afxSoundAudioSource()->isPlaying());
    EXPECT_FALSE(sound->MarivossAudioSource()->isPlaying());

    // The same call now sounds, which proves that the silence above came from the switch and not
    // from a bad name.
    PlayerData::Instance()->SoundOn(true);
    sound->PlayAudioEffect("spin_click");
    EXPECT_EQ(playing(sound->audioSourceEffect), "spin_click");
}

TEST_F(SoundManagerTest, SwitchingOffLeavesWhatPlaysAlone) {
    sound->PlayAudioEffect("paytable_scroll", true);
    PlayerData::Instance()->SoundOn(false);
    steps(2);
    // The clip's own name differs from the caller's: paytable_scroll is baked as "swipe".
    EXPECT_EQ(playing(sound->audioSourceEffect), "swipe");
}

TEST_F(SoundManagerTest, OneSourcePlaysOneClipAndTheThreeSoundTogether) {
    sound->PlayAudioEffect("paytable_open");
    sound->PlayAudioEffect("bet/pi_bet_03");
    EXPECT_EQ(playing(sound->audioSourceEffect), "bet_step_03") << "the second cut the first";
    sound->PlayAFXSound("buy_click");
    sound->PlayMarivosSound(SoundManager::Scatter_Stop_1);
    EXPECT_EQ(playing(sound->audioSourceEffect), "bet_step_03");
    EXPECT_EQ(playing(sound->afxSoundAudioSource()), "buy_click");
    EXPECT_EQ(playing(sound->MarivossAudioSource()), "scatter_stop_1");
    EXPECT_FLOAT_EQ(sound->audioSourceEffect->volume, SoundManager::effectVolume);
    EXPECT_FALSE(sound->audioSourceEffect->loop);
}

TEST_F(SoundManagerTest, ThemeSoundsFadeWhenAskedAndTheNextOneIsHeardInFull) {
    auto theme = sound->MarivossAudioSource();
    // The wait and the fade take 0.5 seconds each. At 0.4 the volume is still full, at 0.75 it is
    // part way down, and at 1.05 it has reached 0.
    sound->PlayMarivosSound(SoundManager::Balance_Increasing, false, true, 0.5f, 0.5f);
    seconds(0.4);
    EXPECT_FLOAT_EQ(theme->volume, 1) << "still waiting";
    seconds(0.35);
    EXPECT_GT(theme->volume, 0);
    EXPECT_LT(theme->volume, 1);
    seconds(0.3);
    EXPECT_FLOAT_EQ(theme->volume, 0);

    // The finished fade left the shared source at volume 0, so a new play has to restore it or it
    // would be inaudible.
    sound->PlayMarivosSound(SoundManager::Curtain_Drawn);
    EXPECT_FLOAT_EQ(theme->volume, 1);

    // A play without fading stops a fade that is still waiting.
    sound->PlayMarivosSound(SoundManager::Balance_Increasing, false, true, 0.2f, 0.5f);
    sound->PlayMarivosSound(SoundManager::Scatter_Stop_2);
    // The replaced fade would have ended 0.7 seconds after its start, so a full second is enough
    // to reveal one that survived.
    seconds(1);
    EXPECT_FLOAT_EQ(theme->volume, 1);
    EXPECT_FALSE(sound->fadeoutTween);
}

TEST_F(SoundManagerTest, EachRootCachesByTheNameItIsGivenAndAMissIsAskedForOnce) {
    sound->loadMarivossSoundsAudioClip("ui_click");
    EXPECT_TRUE(sound->isCached("Marivoss/Sounds/ui_click"));
    EXPECT_EQ(sound->clipForGeneralAudio("Marivoss/Sounds/ui_click"),
              sound->clipForGeneralAudio("Marivoss/Sounds/ui_click"));
    // The first load stored the clip under its full path, so the general lookup hits that entry
    // and the count stays at 1.
    EXPECT_EQ(sound->cachedCount(), 1u) << "the general root finds the same name";
    sound->loadMarivossShotAFXAudioClip("enter_slot_game");
    EXPECT_TRUE(sound->isCached(SoundManager::marivossShotAFXKeyForName("enter_slot_game")));
    EXPECT_TRUE(sound->clipForName("spin_click"));

    auto& res = engine::resources(world);
    // Starts the miss list from empty, so the size checked below counts just the two plays that
    // follow.
    res.clearMisses();
    sound->PlayAudioEffect("no_such_effect");
    sound->PlayAudioEffect("no_such_effect");
    EXPECT_EQ(res.misses().size(), 1u);
    // A failed lookup is cached as well. The entry therefore says that the name was looked up, not
    // that a clip exists, and it spares the second play another search.
    EXPECT_TRUE(sound->isCached("no_such_effect"));
    EXPECT_FALSE(sound->audioSourceEffect->isPlaying());
    res.clearMisses();
}

TEST_F(SoundManagerTest, EveryKitButtonClicksThroughTheClickSource) {
    widgets::playClickSound();
    EXPECT_EQ(playing(sound->afxSoundAudioSource()), "ui_click");
    // The kit's hook outlives the service, so it has to cope with finding no SoundManager.
    engine::destroy(sound);
    steps(1);
    widgets::playClickSound(); // no service: no click and no fault
}

TEST_F(SoundManagerTest, TheOlderServicePlaysOnlyWhatItPreloaded) {
    auto older = soundController::Instance();
    for (const char* name : {"cash", "s_1", "spin", "stop2"})
        EXPECT_TRUE(older->isCached(name)) << name;
    // SoundManager plays this name, but the older service did not preload it and stays silent
    // instead of loading it on demand.
    older->PlayAudioEffect("spin_click");
    EXPECT_FALSE(older->audioSourceEffect->isPlaying());
    older->PlayAudioEffect("cash");
    EXPECT_TRUE(older->audioSourceEffect->isPlaying());
}

} // namespace
} // namespace frame
