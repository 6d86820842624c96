/*
 * Checks the lobby's top bar as it follows the profile: a change of coins or experience reaches
 * the bar through the profile's listeners, and the bar then animates towards the new value over
 * the next frames. Coins are counted by frames, so the tests step one frame at a time and compare
 * the text; the level bar runs on time and is sampled in seconds. The coin count, its queue and
 * its sound depend on one another, so the order of changes and frames matters. Two older displays,
 * refreshed by direct calls, are covered at the end.
 */
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/player_data.h"
#include "frame/profile/lobby_top_bar.h"
#include "frame/profile/player_info_displays.h"
#include "frame/sound/sound_manager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace frame {
namespace {

class TopBarTest : public testsupport::GameTest {
protected:
    engine::Ref<engine::Node> canvas;
    LobbyTopBarParts bar;
    engine::Ref<PlayerData> profile;

    void SetUp() override {
        GameTest::SetUp();
        profile = PlayerData::Instance();
        // Set before the bar exists, so the counter starts at 10,000 with no count running.
        profile->Money(10'000);
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        bar = buildLobbyTopBar(canvas);
        // One frame lets the controller start; the first test reads what that start has filled in.
        steps(1);
    }
    std::string shown() const { return bar.controller->moneyDisplay->text(); }
    // What the counter shows on each of the next frames.
    std::vector<std::string> frames(int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            steps(1);
            seen.push_back(shown());
        }
        return seen;
    }
    engine::Ref<engine::AudioSource> themeSource() { return SoundManager::Instance()->MarivossAudioSource(); }
};

TEST_F(TopBarTest, StartingShowsTheProfileAndBuildsTheBetLadder) {
    EXPECT_EQ(shown(), "10000");
    EXPECT_EQ(bar.controller->LevelText->text(), "LEVEL 1");
    EXPECT_EQ(bar.controller->levelNumber->text(), "1");
    // The profile does not build its ladder until asked, so a filled list shows that the bar's
    // start did it.
    EXPECT_FALSE(profile->betNumberList.empty());
    EXPECT_FLOAT_EQ(bar.controller->levelSweap->normalBar->fillAmount(),
                    profile->Experience() / profile->LevelupEX());
    // The coin the flying coins aim at, and the place of their ripples.
    EXPECT_TRUE(canvas->find("TopBar/GameTop/Coins/Image"));
    EXPECT_TRUE(canvas->find("TopBar/GameTop/Coins/WaveParent"));
}

// The caption follows the language set at the moment of the call, so the same level 3 reads
// differently after each switch.
TEST_F(TopBarTest, TheLevelReadsInEveryLanguage) {
    auto& language = Language::LanguageService::Instance();
    language.Language(Language::LanguageInfo("Japanese"));
    EXPECT_EQ(levelCaption(12), "レベル 12");
    language.Language(Language::LanguageInfo("French"));
    EXPECT_EQ(levelCaption(3), "NIVEAU 3");
    language.Language(Language::LanguageInfo::English);
    EXPECT_EQ(levelCaption(3), "LEVEL 3");
}

TEST_F(TopBarTest, ARiseCountsUpOverTwentyFourFramesWithTheBalanceSound) {
    profile->Money(12'400);
    // The new value shows for the rest of the frame; the count then starts from the old one.
    EXPECT_EQ(shown(), "12400");
    // A change of 2,400 over 24 frames makes 100 a frame: 10,100 on the first, 12,400 on the 24th.
    // One more frame is run before the count is checked as done.
    auto seen = frames(25);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(seen[std::size_t(i)], std::to_string(10'000 + 100 * (i + 1))) << "frame " << i;
    EXPECT_EQ(seen.back(), "12400");
    EXPECT_TRUE(bar.controller->AnimationDone);
    auto source = themeSource();
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip, SoundManager::Instance()->clipForName(SoundManager::Balance_Increasing));
}

TEST_F(TopBarTest, FallsSmallChangesAndNoChange) {
    struct Case {
        std::int64_t to;
        int frames;         // until the count is over
        std::string midway; // shown after half of them
    };
    const std::vector<Case> cases{
        {7'600, 25, "8700"},  // a fall counts down the same way, 100 a frame
        {10'010, 1, "10010"}, // below 24: shown at once, in the frame of the change
        {10'000, 1, "10000"}, // no change: nothing new, finished one frame later
    };
    for (const Case& c : cases) {
        profile->Money(10'000);
        // Thirty frames are more than a count needs, so the way back to 10,000 is over before the
        // next change begins.
        frames(30);
        profile->Money(c.to);
        // Even setting the same value opens a run, which the next frame closes.
        EXPECT_FALSE(bar.controller->AnimationDone);
        auto seen = frames(c.frames);
        EXPECT_EQ(seen[std::size_t(c.frames / 2)], c.midway) << c.to;
        EXPECT_EQ(seen.back(), std::to_string(c.to));
        EXPECT_TRUE(bar.controller->AnimationDone) << c.to;
    }
}

TEST_F(TopBarTest, AChangeDuringACountIsCountedAfterItAndTheDisplayEndsOnTheLastValue) {
    profile->Money(12'400);
    frames(10);
    // Silences the first sound, so that a second start would be noticed at the end of the test.
    themeSource()->stop();
    profile->Money(14'800); // queued: +2,400 more
    // The queue holds the step between the two balances, 14,800 - 12,400, and not the distance
    // from the 11,000 on display.
    EXPECT_EQ(bar.controller->MoneyToAdd, 2'400);
    auto seen = frames(60);
    // Ten frames have already passed, so index 14 is the 25th frame of the first count; the queued
    // one takes its first step of 100 on the frame after.
    EXPECT_EQ(seen[14], "12400") << "the first count ends where it was going";
    EXPECT_EQ(seen[15], "12500") << "then the queued change counts on from there";
    EXPECT_EQ(seen.back(), "14800");
    EXPECT_TRUE(bar.controller->AnimationDone);
    EXPECT_FALSE(themeSource()->isPlaying()) << "only the first change of a run sounds";
}

TEST_F(TopBarTest, WithSoundOffTheCountStillRuns) {
    profile->SoundOn(false);
    profile->Money(12'400);
    auto seen = frames(25);
    // Index 11 is the 12th frame: 10,000 + 12 * 100. The count must not wait for a sound that
    // never starts.
    EXPECT_EQ(seen[11], "11200");
    EXPECT_EQ(seen.back(), "12400");
    EXPECT_FALSE(themeSource()->clip);
}

TEST_F(TopBarTest, ExperienceSweepsTheBarAndALevelUpRefillsItFromEmpty) {
    auto& light = *bar.controller->levelSweap;
    // A share of the need keeps the gain below a level-up: a fresh profile goes from 1 to 37 of
    // 90, about 0.41.
    const float step = profile->LevelupEX() * 0.4f;
    profile->Experience(profile->Experience() + step);
    const float target = profile->Experience() / profile->LevelupEX();
    EXPECT_TRUE(light.enabled());
    EXPECT_FLOAT_EQ(light.brightnessBar->fillAmount(), target) << "the bright copy jumps there";
    EXPECT_TRUE(light.sweapImg->owner().activeSelf());
    EXPECT_TRUE(light.bubleSweap->owner().activeSelf());
    // Both animations are still under way at 0.4 s; by 0.9 s the sweep is over, by 1.7 s the fill
    // as well.
    seconds(0.4);
    EXPECT_GT(light.normalBar->fillAmount(), 0.f);
    EXPECT_LT(light.normalBar->fillAmount(), target);
    seconds(0.5);
    EXPECT_FALSE(light.enabled()) << "the sweep lasts 0.8 s";
    EXPECT_FALSE(light.sweapImg->owner().activeSelf());
    EXPECT_FALSE(light.brightnessBar->owner().activeSelf());
    EXPECT_FALSE(light.bubleSweap->owner().activeSelf());
    seconds(0.8);
    EXPECT_FLOAT_EQ(light.normalBar->fillAmount(), target) << "the fill takes 1.6 s";

    // A lower share than the one shown (after a level-up) empties the bar at once.
    profile->Experience(profile->Experience() + profile->LevelupEX());
    EXPECT_EQ(profile->Level(), 2);
    EXPECT_EQ(bar.controller->LevelText->text(), "LEVEL 2");
    EXPECT_EQ(light.normalBar->fillAmount(), 0.f);
    seconds(1.7);
    EXPECT_FLOAT_EQ(light.normalBar->fillAmount(), profile->Experience() / profile->LevelupEX());
}

TEST_F(TopBarTest, ANewSweepCompletesTheRunningFill) {
    auto& light = *bar.controller->levelSweap;
    light.SetLevelUpProgress(0.5f, true);
    seconds(0.3);
    // The first fill is only 0.3 s into its 1.6 s. It is brought to its end at 0.5 before the next
    // begins, so the bar never starts from a half-way value, and the sweep's time starts again at
    // 0.
    light.SetLevelUpProgress(0.7f, true);
    EXPECT_FLOAT_EQ(light.normalBar->fillAmount(), 0.5f);
    EXPECT_EQ(light.time, 0.f);
}

TEST_F(TopBarTest, AFadedImageComesAndGoesCallingBackOnEachFade) {
    auto image = canvas->addChild("Glow")->add<engine::Image>();
    int in = 0, out = 0;
    // The image is made clear at once, then each direction takes about half a second: nearly
    // opaque at 0.55 s, clear again at 1.05 s.
    LevelSweapLight::FadeImage(
        image, [&] { ++in; }, [&] { ++out; });
    EXPECT_EQ(image->alpha(), 0.f);
    seconds(0.55);
    EXPECT_GT(image->alpha(), 0.95f);
    EXPECT_GT(in, 0);
    EXPECT_EQ(out, 0);
    seconds(0.5);
    EXPECT_NEAR(image->alpha(), 0, 1e-3);
    EXPECT_GT(out, 0);
}

TEST_F(TopBarTest, ADestroyedBarLeavesTheProfile) {
    engine::destroy(bar.node);
    steps(1);
    // The profile lives longer than the bar, so the bar must take its listeners out of all three
    // events. The changes below would otherwise call into a destroyed controller.
    EXPECT_TRUE(profile->isEventEmpty());
    EXPECT_TRUE(profile->updateMoneyUI.empty());
    EXPECT_TRUE(profile->updatePlayerExperience.empty());
    profile->Money(20'000);
    profile->Experience(profile->Experience() + 1);
    steps(30);
}

TEST_F(TopBarTest, TheOlderDisplaysShowTheProfileAtOnce) {
    profile->Money(1'234'567);
    profile->Level(7);
    auto node = canvas->addChild("Old");
    auto text = [&](const char* name) { return node->addChild(name)->add<engine::Text>(); };
    auto mask = node->addChild("Mask")->add<engine::Image>();
    auto first = node->add<PlayerDataController>();
    first->moneyDisplay = text("Money");
    first->levelText = text("Level");
    first->levelMask = mask;
    // These displays hold no count: the text is right as soon as the call returns, with no frame
    // in between.
    first->updateLevelDisplay();
    EXPECT_EQ(first->moneyDisplay->text(), "1234567");
    EXPECT_EQ(first->levelText->text(), "LV7");
    EXPECT_FLOAT_EQ(mask->fillAmount(), profile->Experience() / profile->LevelupEX());
    auto second = node->add<HomePagePlayerdataAccess>();
    second->moneyText = text("Money2");
    second->LevelText = text("Level2");
    second->updatePlayerInfo();
    EXPECT_EQ(second->moneyText->text(), "1234567");
    EXPECT_EQ(second->LevelText->text(), "LV:7");
}

} // namespace
} // namespace frame
