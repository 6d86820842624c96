/*
 * Exercises the components that tie sound to scene nodes: two music controllers, click sounds on
 * buttons, and sounds that play when an object starts. They all depend on the sound switch in
 * PlayerData, which the tests flip while watching an audio source's enabled flag, volume or
 * playing state. Clicks end up on the click source of SoundManager, so the button tests look there
 * and not at the button. Steps and waits between the calls matter, because components start and
 * fades advance with the frames.
 */
#include "engine/ui/button.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "frame/sound/background_music.h"
#include "frame/sound/button_sounds.h"
#include "frame/sound/sound_manager.h"
#include "toolkit/widgets/click_sound.h"

namespace frame {
namespace {

class SoundComponentsTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> scene;

    void SetUp() override {
        GameTest::SetUp();
        scene = world.createRoot("Scene");
    }
    PlayerData& profile() { return *PlayerData::Instance(); }
    // A looping source that plays from the moment its node wakes, as a scene authors music.
    engine::Ref<engine::AudioSource> music(const char* name) {
        // Clip and loop are filled in while the scope is open, so the source is complete by the
        // time its node wakes.
        engine::World::BuildScope scope(world);
        auto source = scene->addChild(name)->add<engine::AudioSource>();
        source->clip = engine::resources(world).clip("sounds/music/lobby");
        source->loop = true;
        return source;
    }
};

TEST_F(SoundComponentsTest, BackgroundMusicIsOnExactlyWhileSoundIs) {
    // Written straight to the preferences before the controller exists, so the controller has to
    // read the stored value and cannot rely on a change being announced.
    prefs().setInt("sound", 0);
    auto source = music("BackgroundMusic");
    auto controller = source->owner().add<SoundPlayController>();
    EXPECT_EQ(controller->sound, source);
    EXPECT_FALSE(source->enabled()) << "the stored switch decides when the node wakes";
    EXPECT_EQ(SoundPlayController::BackgroundMusic(), controller);

    profile().SoundOn(true);
    EXPECT_TRUE(source->enabled());
    profile().SoundOn(false);
    EXPECT_FALSE(source->enabled());

    // The switch was left off above, so turning it on after the destruction is a real change that
    // a leftover listener would react to.
    engine::destroy(controller->node());
    steps(1);
    profile().SoundOn(true); // the destroyed controller no longer listens
    EXPECT_FALSE(SoundPlayController::BackgroundMusic());
}

TEST_F(SoundComponentsTest, FadingMusicFollowsTheSwitchAlsoWhilePaused) {
    auto source = music("Music");
    source->volume = 0;
    auto controller = source->owner().add<DOSoundController>();
    // Set before the first frame, so the fade-in takes 1 second and is over after the 1.05 seconds
    // below.
    controller->musicAppearTime = 1;
    steps(1);
    seconds(1.05);
    EXPECT_FLOAT_EQ(source->volume, 1) << "faded in on start";

    // From here on scaled time stands still, so the fades below finish only if they run on real
    // time.
    world.setTimeScale(0);
    profile().SoundOn(false);
    // Halfway through a 1 second fade-out something must still be heard; by 1.1 seconds the volume
    // is 0 and the source has stopped.
    seconds(0.5);
    EXPECT_GT(source->volume, 0);
    seconds(0.6);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_FALSE(source->isPlaying());

    profile().SoundOn(true);
    // Checked with no frame in between: playing resumes at once and the volume follows over the
    // next second.
    EXPECT_TRUE(source->isPlaying());
    seconds(1.1);
    EXPECT_FLOAT_EQ(source->volume, 1);

    // Switched back on halfway through a fade-out, the music plays on: the old fade must not stop it.
    profile().SoundOn(false);
    seconds(0.2);
    profile().SoundOn(true);
    // The old fade had 0.8 seconds left when the switch came back on. Waiting 1.5 seconds goes
    // past the moment it would have stopped the source.
    seconds(1.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 1);
}

TEST_F(SoundComponentsTest, WithSoundOffAtTheStartTheMusicKeepsItsSceneSettingsUntilSwitchedOn) {
    profile().SoundOn(false);
    engine::Ref<engine::AudioSource> source;
    {
        // Holds until the volume and the controller are in place, so the node does not wake with a
        // half-built set of components.
        engine::World::BuildScope scope(world);
        source = music("Music");
        source->volume = 0.3f;
        source->owner().add<DOSoundController>();
    }
    seconds(1.5);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_TRUE(source->isPlaying());
    profile().SoundOn(true);
    // musicAppearTime is not set here, so this also requires the default fade to end within 1.1
    // seconds.
    seconds(1.1);
    EXPECT_FLOAT_EQ(source->volume, 1);
}

TEST_F(SoundComponentsTest, AButtonPlaysItsClickAndANodeWithoutOneStaysSilent) {
    struct Case {
        std::optional<MarivossUIAFX> type; // none: left at its default
        const char* clip;
    };
    auto clicks = SoundManager::Instance()->afxSoundAudioSource();
    for (Case c :
         {Case{std::nullopt, "ui_click"}, Case{MarivossUIAFX::bigger_bet, "bet_up"},
          Case{MarivossUIAFX::neighbor_slot, "swipe"}, Case{MarivossUIAFX::close_click, "close_click"}}) {
        auto node = scene->addChild("Button");
        auto button = node->add<engine::Button>();
        auto sound = node->add<AFXButton>();
        if (c.type) sound->UIAFXType = *c.type;
        // The type is chosen before this frame, in which the component gets to hook itself to the
        // button.
        steps(1);
        // Silences the previous case, so isPlaying() below can be true only through this press.
        // Each case expects a different clip, so a leftover clip cannot pass either.
        clicks->stop();
        button->press();
        ASSERT_TRUE(clicks->clip);
        EXPECT_EQ(clicks->clip->name(), c.clip);
        EXPECT_TRUE(clicks->isPlaying());
    }

    clicks->stop();
    auto bare = scene->addChild("Picture")->add<AFXButton>();
    steps(1);
    bare->OnClickListener();
    auto strange = scene->addChild("Strange")->add<AFXButton>();
    strange->UIAFXType = MarivossUIAFX(42);
    strange->OnClickListener();
    EXPECT_TRUE(clicks->isPlaying()) << "a listener called by hand still plays";
    // The source was still sounding from the bare node's click, so it is stopped and the unknown
    // type is tried again alone.
    clicks->stop();
    strange->OnClickListener();
    EXPECT_FALSE(clicks->isPlaying()) << "an unknown click plays nothing";
}

TEST_F(SoundComponentsTest, AKitButtonWithASoundOfItsOwnDoesNotAlsoPlayTheKitClick) {
    int kitClicks = 0;
    widgets::setClickSound([&kitClicks] { ++kitClicks; });
    auto node = scene->addChild("Button");
    auto button = node->add<engine::Button>();
    widgets::addClickSound(*button);
    button->press();
    EXPECT_EQ(kitClicks, 1);

    node->add<AFXButton>()->UIAFXType = MarivossUIAFX::bigger_bet;
    // One frame lets the added component take over the button; after it, the kit's count must stay
    // at 1.
    steps(1);
    button->press();
    EXPECT_EQ(kitClicks, 1);
    EXPECT_EQ(SoundManager::Instance()->afxSoundAudioSource()->clip->name(), "bet_up");
    // The handler refers to the local counter, so it has to be removed before that counter goes
    // out of scope.
    widgets::setClickSound({});
}

TEST_F(SoundComponentsTest, ButtonEffectsAndStartSoundsAskTheSwitch) {
    scene->addChild("Effect")->add<ButtonSoundEffect>()->playSound("paytable_close");
    EXPECT_TRUE(SoundManager::Instance()->audioSourceEffect->isPlaying());

    auto jingle = [&] {
        auto node = scene->addChild("Jingle");
        auto source = node->add<engine::AudioSource>();
        // With automatic play off, just the controller can start this source, so isPlaying() shows
        // its decision.
        source->playOnAwake = false;
        source->clip = engine::resources(world).clip("sounds/jingles/small_win");
        node->add<SimpleObjectAudioPlayController>();
        return source;
    };
    auto heard = jingle();
    steps(1);
    EXPECT_TRUE(heard->isPlaying());

    profile().SoundOn(false);
    auto silent = jingle();
    steps(1);
    profile().SoundOn(true);
    steps(1);
    EXPECT_FALSE(silent->isPlaying()) << "switching on later plays nothing";
}

} // namespace
} // namespace frame
