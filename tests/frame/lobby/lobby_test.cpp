/*
 * Checks the shipped machine list against the tables and sprites it refers to, then drives the
 * whole lobby as a player would. The list tests read the JSON through the mounted resources and
 * need no lobby. The lobby tests get a freshly built page from SetUp, find nodes by path under the
 * canvas, tap them and step frames while slides and fades run. The parts act on one another:
 * opening the locked view pauses scaled time, and pressing a bet button leaves its bet in static
 * fields that the machines start from.
 */
#include "classic/bets/bet_controller.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frame/decoration/lobby_decoration.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/lobby_scene.h"
#include "frame/lobby/slot_enter_controller.h"
#include "frame/lobby/slot_introduction_manager.h"
#include "frame/player_data.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/button_sounds.h"
#include "frame/switching/loading_handler.h"
#include "frame/ui_switch_manager.h"
#include "reels3/slot_bet_info.h"
#include "support/lobby_entry.h"

#include <cmath>
#include <set>

namespace frame {
namespace {

// Gives an empty list when the text is missing, so that the size checks in the tests fail before
// an entry is read.
std::vector<SlotIntroduceEntity> shippedList(engine::World& world) {
    auto text = engine::resources(world).text(slotIntroducePath);
    return text ? readSlotIntroduce(*text) : std::vector<SlotIntroduceEntity>{};
}

class ShippedMachineList : public testsupport::GameTest {};

TEST_F(ShippedMachineList, HoldsEveryMachineOnceInUnlockOrderWithTheFactorsTheBetsNeed) {
    const auto list = shippedList(world);
    ASSERT_EQ(list.size(), 21u);
    std::set<int> types;
    int previousLevel = 0;
    for (const auto& entity : list) {
        SCOPED_TRACE(entity.slotID);
        types.insert(entity.index);
        EXPECT_GE(entity.enableLevel, previousLevel) << "moving left is unchecked, so levels only rise";
        previousLevel = entity.enableLevel;
        const bool threeReel = UISwitchManager::sceneForType(entity.index) == UISwitchManager::threeReelScene;
        EXPECT_EQ(entity.is3X3, threeReel);
        if (threeReel) {
            EXPECT_EQ(entity.paylineNumber, 1) << "a three-reel button holds a bet per line";
        } else {
            EXPECT_GT(entity.paylineNumber, 1);
        }
        EXPECT_TRUE(engine::resources(world).sprite(entity.imagePath)) << entity.imagePath;
        // The list repeats facts that the scene table also holds, so each entry is compared with
        // the row for its index.
        const auto row = SlotSceneInfo::row(entity.index);
        // A missing element reads as an empty text, which counts as not on the server.
        EXPECT_EQ(entity.assetOnServer, std::string(row.child_value("assetBundleOnline")) == "1");
        if (entity.assetOnServer) {
            EXPECT_EQ(entity.downloadAssetName, row.child_value("bundleID"));
        }
        if (entity.haveJackpot) {
            EXPECT_EQ(entity.slotID, row.child_value("sceneName"))
                << "the jackpot is looked up by scene name";
            EXPECT_FALSE(entity.BannerStyle.empty());
        }
        ASSERT_FALSE(entity.guides.empty());
        for (const auto& key : entity.guides)
            EXPECT_NE(Language::LanguageService::Instance().GetStringByKey(key, ""), "") << key;
    }
    EXPECT_EQ(types.size(), 21u);
    // Twenty-one different whole numbers from 1 to 21 can only be the full range, so no machine is
    // missing or doubled.
    EXPECT_EQ(*types.begin(), 1);
    EXPECT_EQ(*types.rbegin(), 21);
    std::set<int> jackpots;
    for (const auto& entity : list)
        if (entity.haveJackpot) jackpots.insert(entity.index);
    EXPECT_EQ(jackpots, (std::set<int>{1, 4, 5, 8}));
}

TEST_F(ShippedMachineList, ANewPlayerHasBothKindsOpenAndUnlocksOneEveryLevelOrTwoAtFirst) {
    const auto list = shippedList(world);
    ASSERT_GE(list.size(), 8u);
    bool classicOpen = false, threeReelOpen = false;
    for (const auto& entity : list)
        if (entity.enableLevel <= 1) (entity.is3X3 ? threeReelOpen : classicOpen) = true;
    EXPECT_TRUE(classicOpen && threeReelOpen);
    // Seven gaps among the first eight machines are measured; later ones may be wider.
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_LE(list[i].enableLevel - list[i - 1].enableLevel, 2) << i;
}

// The lobby itself, over the services the first scene places.
class Lobby : public testsupport::GameTest {
protected:
    // The order matters: the switch manager and the downloader stand on the service root before
    // the page is built, the entry pages are skipped before the first frame, and 240 frames pass
    // before the carousel is looked up, so that tests begin with a settled lobby.
    void SetUp() override {
        GameTest::SetUp();
        root->add<UISwitchManager>();
        root->add<SceneAssetDownloader>();
        // The bet target is static and outlives a world, so a press in an earlier test would
        // otherwise still be set here.
        IntroduceSlotButton::betTarget.reset();
        testsupport::skipLobbyEntryPages();
        registerDecorationTemplates(world);
        buildHomePage(world);
        steps(240);
        carousel = node(page)->get<SlotIntroductionManager>();
    }

    // Paths from the lobby's canvas, shown or not.
    engine::Ref<engine::Node> node(const std::string& path) { return world.find("Canvas")->find(path); }
    // Hides the fixture's tap on a node, hence the qualified call below. A path that finds nothing
    // fails the test but returns from this helper only, so the test body goes on.
    void tap(const std::string& path) {
        auto node = this->node(path);
        ASSERT_TRUE(node) << path;
        GameTest::tap(node);
    }
    std::string text(const std::string& path) { return node(path)->get<engine::Text>()->text(); }
    bool shown(const std::string& path) { return node(path)->activeInHierarchy(); }

    engine::Ref<SlotIntroductionManager> carousel;
    const std::string page = "mainUI/IntroducePage";
    const std::string locked = "mainUI/LevelNotEnoughView";
};

TEST_F(Lobby, AMachineButtonOpensTheCarouselAtItsMachineWithBetsFromTheLadder) {
    EXPECT_FALSE(PlayerData::Instance()->betNumberList.empty()) << "the lobby builds the ladder";
    tap("mainUI/Machines/Fit/Content/Machine2");
    ASSERT_TRUE(shown(page));
    // Buttons are numbered from 1 and cards from 0, so Machine2 is index 1.
    EXPECT_EQ(carousel->currentIndex(), 1);
    steps(30);
    EXPECT_EQ(text(page + "/Strip/Card1/Name"), "HOT SEVEN");
    EXPECT_EQ(text(page + "/Strip/Card0/Name"), "OCEAN WORLD");
    EXPECT_NE(text(page + "/Strip/Card1/About/Text").find('\n'), std::string::npos) << "two guide lines";
    // A level-1 player with 15,000 coins on a three-reel machine: an eightieth of the coins is 187,
    // first met by 15 x 30 lines, so the buttons start a step below it, at 6 (shown as 180), and the
    // last two offer the tops of levels 2 and 3, locked.
    EXPECT_EQ(text(page + "/Strip/Card1/Bet0/Caption"), "PLAY 180");
    // The four bets per line are 6, 15, 20 and 25. Bet1 is the level-1 top of 15 and stays open,
    // while Bet3, the level-3 top, is locked.
    EXPECT_TRUE(node(page + "/Strip/Card1/Bet1")->get<engine::Button>()->interactable());
    auto fourth = node(page + "/Strip/Card1/Bet3");
    EXPECT_FALSE(fourth->get<engine::Button>()->interactable());
    EXPECT_TRUE(fourth->find("Lock")->activeSelf());
    EXPECT_EQ(world.timeScale(), 1) << "the page runs its slides on scaled time";

    tap(page + "/Previous");
    steps(40);
    EXPECT_EQ(carousel->currentIndex(), 0);
    EXPECT_FALSE(carousel->priviousButton->interactable());
    tap(page + "/Next");
    steps(40);
    // The first Next went from index 0 to 1; this one asks for the third machine, which a level-1
    // player cannot enter, so the index stays 1. The 40 frames let a slide end before the next
    // press.
    tap(page + "/Next");
    steps(40);
    EXPECT_EQ(carousel->currentIndex(), 1) << "the third machine opens at level 2";
    EXPECT_FALSE(carousel->nextButton->interactable());

    tap(page + "/Close");
    EXPECT_FALSE(shown(page));
}

TEST_F(Lobby, ThePageClosedMidSlideReopensCentred) {
    tap("mainUI/Machines/Fit/Content/Machine2");
    steps(30);
    auto strip = node(page + "/Strip");
    const auto centred = strip->anchoredPosition();
    tap(page + "/Previous");
    steps(5);
    ASSERT_NE(strip->anchoredPosition(), centred) << "sliding";
    tap(page + "/Close");
    tap("mainUI/Machines/Fit/Content/Machine2");
    EXPECT_EQ(strip->anchoredPosition(), centred);
    // The further 40 frames would show a slide left running from before the page was closed.
    steps(40);
    EXPECT_EQ(strip->anchoredPosition(), centred);
    EXPECT_EQ(text(page + "/Strip/Card1/Name"), "HOT SEVEN");
}

TEST_F(Lobby, TheMusicFollowsTheSoundSwitchAndFadesUnderTheLoadingPage) {
    auto music = world.find("Canvas/BackgroundMusic");
    ASSERT_TRUE(music);
    auto source = music->get<engine::AudioSource>();
    EXPECT_TRUE(source->enabled());
    PlayerData::Instance()->SoundOn(false);
    // No frame is stepped between the switch and the check, so the source has to follow within the
    // call itself.
    EXPECT_FALSE(source->enabled());
    PlayerData::Instance()->SoundOn(true);
    EXPECT_TRUE(source->enabled());
    auto loading = world.find("Canvas")->find("Loading");
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->get<loadingHandler>()->musicToSilence.get(), source.get());
}

TEST_F(Lobby, ButtonsPlayTheirOwnClicks) {
    // A button without its own sound component reads as ui_click. None of the three expected
    // sounds is ui_click, so a missing component fails the test.
    const auto click = [&](const std::string& path) {
        auto afx = node(path)->get<AFXButton>();
        return afx ? afx->UIAFXType : MarivossUIAFX::ui_click;
    };
    EXPECT_EQ(click("mainUI/Machines/Fit/Content/Machine2"), MarivossUIAFX::slot_click);
    EXPECT_EQ(click(page + "/Next"), MarivossUIAFX::neighbor_slot);
    EXPECT_EQ(click(locked + "/Frame/Close"), MarivossUIAFX::close_click);
}

TEST_F(Lobby, ALockedMachineSaysWhichLevelOpensIt) {
    tap("mainUI/Machines/Fit/Content/Machine3");
    EXPECT_FALSE(shown(page));
    ASSERT_TRUE(shown(locked));
    EXPECT_EQ(text(locked + "/Frame/Ribbon/Title"), "This slot has been locked!");
    EXPECT_EQ(text(locked + "/Frame/Content/Detail"), "You can unlock this slot by reaching level 2.");
    tap(locked + "/Frame/Content/Confirm");
    EXPECT_FALSE(shown(locked));
    // The view stops scaled time while it is open, so closing it has to put the scale back to 1.
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(Lobby, ItsDecorationsMoveOnTheirOwnAndTheLockedViewsEvenWhileTheLobbyIsPaused) {
    auto coin = node("mainUI/TopBar/GameTop/Coins/Image")->get<engine::Image>();
    std::set<const void*> coinFrames;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        coinFrames.insert(coin->sprite.get());
    }
    EXPECT_GE(coinFrames.size(), 6u) << "the coin turns frame by frame";

    auto label = node("mainUI/TopBar/GameTop/Coins/Label")->get<engine::Text>();
    // Read before the money changes, because the long number shrinks the label.
    const float fullSize = label->fontSize();
    PlayerData::Instance()->Money(123'456'789'012);
    steps(60);
    EXPECT_EQ(label->text(), "123456789012");
    // The 12 digits are two more than ten and each costs 2, so a size of 40 would become 36.
    EXPECT_FLOAT_EQ(label->fontSize(), std::floor(fullSize) - 2 * 2) << "two characters beyond ten";

    tap("mainUI/Machines/Fit/Content/Machine2");
    auto bulbs = node(page + "/Strip/Card1/CoverBulbs");
    ASSERT_TRUE(bulbs);
    EXPECT_EQ(bulbs->childCount(), 2 * (10 + 9));
    auto first = bulbs->child(0)->get<engine::Image>();
    steps(20);
    const auto before = first->sprite;
    steps(40);
    EXPECT_NE(first->sprite, before) << "the bulbs swap colours";
    tap(page + "/Close");

    tap("mainUI/Machines/Fit/Content/Machine3");
    ASSERT_TRUE(shown(locked));
    // From here scaled time stands still, so the sparks and the sheet below can move on only if
    // they run on unscaled time.
    EXPECT_EQ(world.timeScale(), 0) << "the locked view pauses the lobby";
    auto sparks = node(locked + "/Frame/Content/Padlock/Sparks")->get<engine::ParticleSystem>();
    ASSERT_TRUE(sparks);
    steps(60);
    EXPECT_GT(sparks->particleCount(), 4) << "its sparks move on real time";
    auto sheet = node(locked)->get<engine::Image>();
    EXPECT_NEAR(sheet->alpha(), 0.7f, 1e-3f) << "its sheet darkened on real time too";
}

TEST_F(Lobby, EveryPressOfABetButtonHandsItsOwnBetOn) {
    tap("mainUI/Machines/Fit/Content/Machine2");
    steps(30);
    auto first = node(page + "/Strip/Card1/Bet0")->get<IntroduceSlotButton>();
    auto second = node(page + "/Strip/Card1/Bet1")->get<IntroduceSlotButton>();
    first->setBetTarget();
    second->setBetTarget();
    // First, second, first: were a repeat ignored, the target would still hold the second button's
    // bet. The two bets must differ for this to show, which is checked too.
    first->setBetTarget();
    ASSERT_TRUE(IntroduceSlotButton::betTarget);
    EXPECT_EQ(IntroduceSlotButton::betTarget->bet, first->Bet()) << "a second press is not ignored";
    EXPECT_NE(IntroduceSlotButton::betTarget->bet, second->Bet());
    // The machines start from it.
    EXPECT_EQ(classic::BetController::betTarget, first->Bet());
    EXPECT_EQ(reels3::SlotBetInfo::targetBetPerLine, first->Bet());
}

TEST_F(Lobby, AMachineThisBuildCannotPlayIsComingSoonAndTheLobbyStaysUsable) {
    // The coming-soon answer depends on this world lacking the scene that Machine2, a three-reel
    // machine, needs.
    ASSERT_FALSE(world.hasScene(std::string(UISwitchManager::threeReelScene)));
    tap("mainUI/Machines/Fit/Content/Machine2");
    steps(30);
    tap(page + "/Strip/Card1/Bet0");
    ASSERT_TRUE(shown(locked));
    EXPECT_EQ(text(locked + "/Frame/Ribbon/Title"), "Coming Soon!");
    EXPECT_FALSE(shown("Loading")) << "no road is started that could not end";
    // No entry may be left pending, as the lobby has to answer the next press, on another bet
    // button, as well.
    EXPECT_FALSE(carousel->didPrepareEnterSlot);
    tap(locked + "/Frame/Content/Confirm");
    tap(page + "/Strip/Card1/Bet1");
    EXPECT_TRUE(shown(locked)) << "the next press is answered the same way";
}

} // namespace
} // namespace frame
