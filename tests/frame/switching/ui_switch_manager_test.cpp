/*
 * Checks how the switcher moves between scenes and pages. startGame turns a machine type into a
 * scene and a bonus handler, hands the scene to the loading page and shows it, and the page then
 * runs the load. ShowUI, HideUI, createUI and destroyUI open and close pages, changing the time
 * scale and raising the page events as they go. The last tests cover the lobby, which enters
 * machines through the same switcher and reads a static loadType to learn where the player came
 * from.
 */
#include "engine/timing/tween.h"
#include "frame/home_page_view_controller.h"
#include "frame/switching/switching_fixture.h"
#include "frame/time_controller.h"

namespace frame {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SwitchingTest, EachMachineTypeHasItsSceneAndTheClassicOnesTheirBonusHandler) {
    struct Case {
        int type;
        const char* scene;
        const char* handler; // empty: none chosen
    };
    // Samples around the limits: 9 is still a classic machine with a handler, 10 and 21 lie in the
    // Slot33_2 range without one, and 0, 22 and -1 fall back to the classic scene with no handler.
    const std::vector<Case> cases{
        {0, "slots_new_style", ""},
        {1, "slots_new_style", "BonusOcean"},
        {3, "slots_new_style", "BonusPirateX"},
        {8, "slots_new_style", "BonusGreenMan"},
        {9, "slots_new_style", "BonusSlotNine"},
        {10, "Slot33_2", ""},
        {12, "Slot33_2", ""},
        {21, "Slot33_2", ""},
        {22, "slots_new_style", ""},
        {-1, "slots_new_style", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(UISwitchManager::sceneForType(c.type), c.scene);
        EXPECT_EQ(std::string(UISwitchManager::bonusHandlerForType(c.type).value_or("")), c.handler);
    }
}

TEST_F(SwitchingTest, EnteringAMachineDressesTheLoadingPageAndReportsIt) {
    // Static, so it outlives a scene. Starting from Baccarat proves that startGame itself sets it
    // to Slot.
    HomePageViewController::loadType = HomePageViewController::LoadGame::Baccarat;
    // Drops what the set-up recorded, because the journal is compared below as a whole, in order.
    outside->journal.clear();
    switcher->startGame(4);
    EXPECT_EQ(switcher->sceneType, 4);
    EXPECT_EQ(switcher->bonusHandler, "BonusGems");
    EXPECT_EQ(HomePageViewController::loadType, HomePageViewController::LoadGame::Slot);
    EXPECT_EQ(page.handler->destinationSceneString, "slots_new_style");
    EXPECT_EQ(page.handler->destination, loadingHandler::loadType::Slot);
    EXPECT_TRUE(page.handler->readyToLoadScene);
    EXPECT_TRUE(page.node->activeSelf());
    EXPECT_EQ(canvas->children().back(), page.node) << "over the scene";
    EXPECT_EQ(journal(), (Lines{R"(named-events event "[PlayerData]OpenSlot_4")",
                                R"(named-events event "[Game]PlaySlot")"}));
}

TEST_F(SwitchingTest, OnlyClassicTypesChangeTheBonusHandler) {
    // Gives the handler a known value, which the types below must leave alone.
    switcher->startGame(3);
    for (int type : {12, 0, 22}) {
        SCOPED_TRACE(type);
        // Hidden again so that each entry is a new showing; with the page already up, startGame
        // would begin the load at once.
        page.node->setActive(false);
        switcher->startGame(type);
        EXPECT_EQ(switcher->bonusHandler, "BonusPirateX");
        EXPECT_EQ(page.handler->destinationSceneString, UISwitchManager::sceneForType(type));
        EXPECT_EQ(switcher->sceneType, type);
    }
}

TEST_F(SwitchingTest, TheLoadStartsHalfASecondAfterTheShowing) {
    switcher->startGame(12);
    const double shownAt = world.time().scaledTime;
    // A reference of its own, tested on each turn because the handler goes away with its scene
    // once the new one takes over.
    auto handler = page.handler;
    // Gives up after one second, so a load that never starts fails the checks below instead of
    // looping forever.
    while (handler && !handler->aop && world.time().scaledTime < shownAt + 1)
        steps(1);
    ASSERT_TRUE(handler);
    ASSERT_TRUE(handler->aop);
    // The load can only start on a frame, so the delay is held to one and a half frames at 60 a
    // second, which is 25 ms.
    EXPECT_NEAR(world.time().scaledTime - shownAt, loadingHandler::loadDelay, 1.5 / 60);
    EXPECT_EQ(handler->aop->sceneName, "Slot33_2");
    seconds(1);
    EXPECT_EQ(world.activeScene().name(), "Slot33_2");
}

TEST_F(SwitchingTest, APageAlreadyUpStartsTheLoadAtOnce) {
    page.node->setActive(true);
    steps(1);
    switcher->startGame(12);
    // No step comes between startGame and this check: the load must begin inside the call, without
    // the half-second delay.
    ASSERT_TRUE(page.handler->aop);
    EXPECT_EQ(page.handler->aop->sceneName, "Slot33_2");
    seconds(1);
    EXPECT_EQ(world.activeScene().name(), "Slot33_2");
}

TEST_F(SwitchingTest, ShowUIPausesAndHideUIResumesWithTheirEvents) {
    auto settings = canvas->addChild("Settings");
    settings->setActive(false);
    Lines heard;
    switcher->OnPageAppear.add([&] { heard.push_back("appear"); });
    switcher->OnPageDisAppear.add([&] { heard.push_back("disappear"); });

    switcher->ShowUI(settings);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_EQ(canvas->children().back(), settings);
    EXPECT_EQ(world.timeScale(), 0);
    // Had this second call toggled the pause, the scale would be back at 1. It must not raise the
    // event either, as the single "appear" below shows.
    switcher->ShowUI(settings);
    EXPECT_EQ(world.timeScale(), 0) << "a shown page is left alone";

    switcher->HideUI(settings);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_EQ(heard, (Lines{"appear", "disappear"}));

    // Showing a page while paused toggles the pause: the game resumes.
    world.setTimeScale(0);
    switcher->ShowUI(settings);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(SwitchingTest, HideUICalledAgainFromItsOwnEventDoesNothing) {
    auto settings = canvas->addChild("Settings");
    int hidden = 0;
    switcher->OnPageDisAppear.add([&] {
        ++hidden;
        // Without the guard this call would raise the event again and recurse without end.
        switcher->HideUI(settings);
    });
    switcher->HideUI(settings);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(switcher->didHideUI);
    // The page is already hidden by now, yet the event is raised again: HideUI does not look at
    // whether the page is showing.
    switcher->HideUI(settings);
    EXPECT_EQ(hidden, 2) << "the guard is down again once the call is over";
}

TEST_F(SwitchingTest, CreatedPagesGrowInOnRealTimeAndShrinkAwayWhenDestroyed) {
    // The page needs an image, whose alpha is checked as the dimming, and a child to stand for its
    // close button.
    engine::resources(world).registerTemplate("test/page", [](engine::Ref<engine::Node> parent) {
        auto made = parent->addChild("page");
        made->stretch();
        made->add<engine::Image>();
        made->addChild("Close");
        return made;
    });
    int appeared = 0, gone = 0;
    switcher->OnPageAppear.add([&] { ++appeared; });
    switcher->OnPageDisAppear.add([&] { ++gone; });
    switcher->createUI("test/page");
    EXPECT_EQ(world.timeScale(), 0);
    EXPECT_EQ(appeared, 1);
    auto made = canvas->find("page(Clone)");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->localScale().x, 0);
    // With the time scale at 0, game time stands still, and a growth that ran on it would stay at
    // scale 0.
    seconds(1.2);
    EXPECT_FLOAT_EQ(made->localScale().x, 1) << "grown on real time while paused";
    EXPECT_NEAR(made->get<engine::Image>()->alpha(), UISwitchManager::pageDimAlpha, 1e-4);

    // Given the button, not the page: destroyUI has to find the page to remove from a node inside
    // it.
    switcher->destroyUI(made->find("Close"));
    EXPECT_EQ(world.timeScale(), 1);
    seconds(0.3);
    // The reference turns false once the node is gone, so the shrinking must be over within 0.3 s.
    EXPECT_FALSE(made);
    EXPECT_EQ(gone, 1);
}

TEST_F(SwitchingTest, TheLobbyReopensTheRoomPickerOfTheTableItCameBackFrom) {
    // The lobby controller is handed no reference to the picker, so it has to find it in the
    // scene; these names and their nesting matter.
    auto mainUI = canvas->addChild("mainUI");
    auto picker = mainUI->addChild("SubselectPanel");
    struct Case {
        HomePageViewController::LoadGame from;
        bool opens;
    };
    for (Case c : {Case{HomePageViewController::LoadGame::Slot, false},
                   Case{HomePageViewController::LoadGame::Roulette, true},
                   Case{HomePageViewController::LoadGame::Baccarat, true}}) {
        // Closed again on each turn, since the previous one may have opened it. This and loadType
        // must be set before the controller is added, because it acts on them as it starts.
        picker->setActive(false);
        HomePageViewController::loadType = c.from;
        auto lobby = canvas->addChild("HomePageView");
        lobby->add<HomePageViewController>();
        steps(1);
        EXPECT_EQ(picker->activeSelf(), c.opens) << int(c.from);
        engine::destroy(lobby);
    }
}

TEST_F(SwitchingTest, TheLobbyEntersMachinesThroughTheSwitcher) {
    auto lobby = canvas->addChild("HomePageView")->add<HomePageViewController>();
    lobby->StartGame(14);
    EXPECT_EQ(switcher->sceneType, 14);
    EXPECT_TRUE(page.node->activeSelf());
}

} // namespace
} // namespace frame
