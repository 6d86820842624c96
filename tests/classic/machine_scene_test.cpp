#include "classic/rules/slot_result_handler.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scene_fixture.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "toolkit/widgets/bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace classic {
namespace {

using testing::ClassicMachine;

// What the cells of the window show, [row, reel].
SymbolGrid cellsShown(const slotMachine& machine) {
    SymbolGrid grid(3, 5);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            grid.at(row, reel) = machine.Lines[std::size_t(reel)]->items[std::size_t(row)]->finalSymbolID;
    return grid;
}

TEST_F(ClassicMachine, TheSceneIsDressedForTheMachineOfTheSceneType) {
    auto info = SceneInfoManager::Instance();
    EXPECT_EQ(info->slotID, "magic paradise");
    EXPECT_EQ(info->bgImg, "machines/magic_paradise/background");
    EXPECT_EQ(info->reelBgImg, "machines/magic_paradise/reel");
    EXPECT_EQ(info->iconSprite.size(), 12u);
    EXPECT_EQ(BetController::MaxPayLinesNumbers, 20);
    EXPECT_EQ(info->slotSceneAsset, nullptr);
    ASSERT_EQ(machine->Lines.size(), 5u);
    for (auto& line : machine->Lines) {
        EXPECT_EQ(line->items.size(), 4u);
        EXPECT_TRUE(line->reelBackground->sprite);
    }
    EXPECT_EQ(machine->gameHandler, world.find("Player")->get<GameHandler>());
    EXPECT_EQ(machine->_betControler(), bets);
    // The free-spin count and total share the top tips bar's place and are drawn over it.
    int tipsIndex = -1;
    for (const auto& child : world.find("Canvas")->children())
        if (child->name() == "SlotTopTips") tipsIndex = child->siblingIndex();
    ASSERT_GE(tipsIndex, 0);
    EXPECT_GT(machine->FreeSpinInfoObject->siblingIndex(), tipsIndex);
}

// The heart of the machine: what the reels come to rest on is what is scored and paid.
TEST_F(ClassicMachine, EverySpinPaysTheWinOfTheWindowItShows) {
    // The machine's own strips, less its scatters: a won bonus would wait for its start panel.
    for (auto& strip : SymbolManager::Instance()->selectedWheel.baseWheel)
        std::ranges::replace(strip, testing::scatter, testing::cheap);
    std::int64_t paidOut = 0;
    for (int spin = 0; spin < 40; ++spin) {
        const auto before = profile->Money() - levelUpCoins;
        const auto bet = bets->betMoney();
        machine->spinPanels();
        EXPECT_EQ(profile->Money() - levelUpCoins, before - bet);
        EXPECT_EQ(state(), SlotState::Spinning);
        ASSERT_TRUE(playUntilNormal()) << "spin " << spin;

        const auto shown = cellsShown(*machine);
        EXPECT_EQ(shown, machine->intResults) << "spin " << spin;
        const auto scored = SlotResultHandler::Instance()->resultForArray(
            shown, BetController::StaticPlayedLines, BetController::StaticBetPerLine, false, {});
        EXPECT_EQ(machine->scoreGetThisRound, scored.rewardMoney);
        EXPECT_EQ(profile->Money() - levelUpCoins, before - bet + scored.rewardMoney) << "spin " << spin;
        paidOut += scored.rewardMoney;
    }
    EXPECT_GT(paidOut, 0);
}

TEST_F(ClassicMachine, CoinsEqualToTheBetSpinAndFewerAreRefused) {
    const auto bet = bets->betMoney();
    profile->Money(bet - 1);
    machine->spinPanels();
    EXPECT_EQ(profile->Money(), bet - 1);
    EXPECT_EQ(state(), SlotState::Normal);
    steps(3);
    for (auto& line : machine->Lines)
        EXPECT_FALSE(line->Rolling());

    profile->Money(bet);
    machine->spinPanels();
    EXPECT_EQ(profile->Money(), 0);
    steps(3);
    for (auto& line : machine->Lines)
        EXPECT_TRUE(line->Rolling());
    EXPECT_TRUE(playUntilNormal());
}

TEST_F(ClassicMachine, AStopTapBringsEveryReelInWithinItsLastSymbols) {
    machine->spinPanels();
    steps(6);
    machine->toggleSpin();
    // Three more scroll steps, the bounce and the settle: well under the plain 2.9 s of reel 4.
    EXPECT_TRUE(playUntilNormal(1.2));
    EXPECT_EQ(cellsShown(*machine), machine->intResults);
}

TEST_F(ClassicMachine, AllSpinsEndOnceWhateverTheStopReportsSay) {
    int rounds = 0;
    Slot3x5FGameEventHandler::Instance()->onSpinResultCreated.add([&](const SlotResult&) { ++rounds; });
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal());
    const auto credited = profile->Money();
    // A stray report after the round has been settled changes nothing.
    machine->AnimationPanels();
    steps(60);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(profile->Money(), credited);
}

TEST_F(ClassicMachine, AHeldReelStaysStillAndTheOthersCompleteTheSpin) {
    auto held = machine->Lines[2];
    const auto before = held->finalWindow();
    held->allLineWild(true);
    slotMachine::targetSpinLineNumber = 4;
    machine->spinPanels();
    steps(3);
    EXPECT_FALSE(held->Rolling());
    EXPECT_TRUE(machine->Lines[3]->Rolling());
    EXPECT_TRUE(playUntilNormal());
    EXPECT_EQ(held->finalWindow(), before);
    slotMachine::targetSpinLineNumber = 5;
}

// Floating wilds: made once per row, upgraded only in free spins and never beyond x3.
TEST_F(ClassicMachine, StickyWildsCarryOneOutsideFreeSpinsAndGrowToThreeInThem) {
    auto reel = machine->Lines[1];
    reel->items[1]->SetTileView(0);
    reel->items[2]->SetTileView(3);
    EXPECT_TRUE(reel->GenerateWildFloatTile());
    EXPECT_EQ(reel->specialResult, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(reel->GenerateWildFloatTile());
    EXPECT_EQ(reel->specialResult[1], 1);

    SlotState::getInstance()->State(SlotState::Bonus);
    for (int expected : {2, 3, 3}) {
        EXPECT_FALSE(reel->GenerateWildFloatTile());
        EXPECT_EQ(reel->specialResult[1], expected);
    }
    ASSERT_TRUE(reel->floatItems[1]);
    reel->clearFloatItems();
    steps(1);
    EXPECT_EQ(reel->specialResult, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(reel->floatItems[1]);
}

TEST_F(ClassicMachine, ReelStopsCompleteTheSpinAtTheTarget) {
    auto handler = world.find("Player")->get<GameHandler>();
    int raised = 0;
    handler->OnHandlerSpinStop.add([&] { ++raised; });
    const int previousTarget = slotMachine::targetSpinLineNumber;
    slotMachine::targetSpinLineNumber = 5;
    // Settling would run on the real controller; here only the count matters.
    handler->OnHandlerSpinStop.remove(machine, &slotMachine::AnimationPanels);
    for (int stop = 1; stop <= 4; ++stop) {
        handler->SpinProcess(stop);
        EXPECT_EQ(handler->SpinProcess(), stop);
    }
    EXPECT_EQ(raised, 0);
    handler->SpinProcess(5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(handler->SpinProcess(), 0);
    handler->SpinProcess(7);
    EXPECT_EQ(handler->SpinProcess(), 2);
    slotMachine::targetSpinLineNumber = previousTarget;
}

// The top bar's level follows the experience each paid spin adds, and a new level shows its number.
TEST_F(ClassicMachine, TheTopBarFollowsTheExperienceOfEachSpin) {
    auto bar = world.find("Canvas/TopBar/LevelProgress")->get<widgets::ProgressBar>();
    auto star = world.find("Canvas/TopBar/LevelProgress/Level/Level")->get<engine::Text>();
    const int level = profile->Level();
    for (int spin = 0; spin < 3; ++spin) {
        machine->spinPanels();
        ASSERT_TRUE(playUntilNormal());
        EXPECT_GT(profile->Experience(), 0);
        EXPECT_FLOAT_EQ(bar->progress(), std::min(1.f, profile->Experience() / profile->LevelupEX()));
    }
    profile->Experience(profile->LevelupEX() + 1);
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal());
    EXPECT_GT(profile->Level(), level);
    EXPECT_EQ(star->text(), std::to_string(profile->Level()));
}

// The tournament's panels along the left edge, its first minute's result among them, leave the
// reels in view.
TEST_F(ClassicMachine, TheTournamentsPanelsLeaveTheReelsInView) {
    steps(2);
    const float reelsLeft = world.find("Canvas/SlotArea/Reels/Line0")->worldCorners()[0].x;
    const float screenLeft = world.find("Canvas")->worldCorners()[0].x;
    auto tournament = world.find("Canvas/TournamentLayer/Tournament");
    ASSERT_TRUE(tournament);
    auto result = tournament->find("Result");
    ASSERT_TRUE(result);
    EXPECT_GT(result->worldCorners()[2].x - result->worldCorners()[0].x, 60);
    for (const auto& panel : tournament->children()) {
        const float right = panel->worldCorners()[2].x;
        // A panel slid out of view lies left of the screen.
        EXPECT_TRUE(right <= screenLeft || right < reelsLeft) << panel->name() << " reaches " << right;
    }
}

// Each machine shows the art of its own package: the package held for one machine is closed when
// a machine without one, or with another, starts.
TEST_F(ClassicMachine, EachMachineShowsItsOwnPackageOrTheBuiltInArt) {
    if (!frame::SceneAssetDownloader::Instance()) root->add<frame::SceneAssetDownloader>();
    auto downloader = frame::SceneAssetDownloader::Instance();
    const std::filesystem::path baked = std::filesystem::path(SLOTS_SERVER_DIR) / "slots/conf/sample_machine";
    ASSERT_TRUE(std::filesystem::is_regular_file(baked));
    for (const char* machine : {"magic paradise", "gems world"}) {
        std::filesystem::create_directories(downloader->assetPath(machine).parent_path());
        std::filesystem::copy_file(baked, downloader->assetPath(machine));
    }
    auto info = SceneInfoManager::Instance();
    auto enter = [&](const char* row) {
        info->FetchSceneInfo(row);
        return info->slotSceneAsset ? info->slotSceneAssetName : std::string("none");
    };
    // Magic paradise (scene 2) and gems world (scene 4) have a package; ocean world (scene 1) has none.
    EXPECT_EQ(enter("scene2"), "magic paradise");
    const auto packaged = info->iconSprite.at(0);
    EXPECT_EQ(enter("scene1"), "none");
    EXPECT_FALSE(info->bgSprite);
    EXPECT_NE(info->iconSprite.at(0), packaged);
    EXPECT_EQ(enter("scene2"), "magic paradise");
    EXPECT_EQ(enter("scene4"), "gems world");
    EXPECT_EQ(info->slotID, "gems world");
    EXPECT_TRUE(info->bgSprite);
}

} // namespace
} // namespace classic
