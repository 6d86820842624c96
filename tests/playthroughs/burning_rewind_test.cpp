// BurningRewind played from the lobby, its package downloaded on the way: a downloaded file that
// stops on a plain wild beside two sevens and always rewinds forces the whole chain of four rewinds,
// by hand and in auto spin, each paid at its wild's level; and a long seeded run of the shipped
// file in which every round ends and the coins add up.
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "playthroughs/respin_long_run.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_animation.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_reels.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_settle.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// Reel 0 stops on the plain wild, reels 1 and 2 on red sevens; every rewind is drawn, and no win is
// large enough to reduce the chance.
constexpr const char* alwaysRewind = R"({
 "symbols": [{"id": 0, "type": "wild", "category": ["wild"], "wildMultiplier": 1},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 2},
             {"id": 2, "type": "wild", "category": ["wild"], "wildMultiplier": 3},
             {"id": 3, "type": "wild", "category": ["wild"], "wildMultiplier": 5},
             {"id": 4, "type": "wild", "category": ["wild", "burning"], "wildMultiplier": 10},
             {"id": 5, "type": "normal", "category": ["seven"]}, {"id": 6, "type": "normal", "category": ["seven"]},
             {"id": 7, "type": "normal", "category": ["bar"]}, {"id": 8, "type": "normal", "category": ["bar"]},
             {"id": 9, "type": "normal", "category": ["bar"]}, {"id": 10, "type": "any", "category": ["seven"]},
             {"id": 11, "type": "any", "category": ["bar"]}, {"id": 12, "type": "any", "category": ["wild"]},
             {"id": 13, "type": "normal", "category": ["ghost"]}],
 "paylines": [[1, 1, 1]], "payways": [[5, 5, 5]], "paybacks": [4], "payways_multiply_wild_multiplier": [1],
 "allWheels": [{"wheels": {"base_wheel": [[0, 13, 0, 13], [5, 13, 5, 13], [5, 13, 5, 13]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]}}],
 "rewind_probability": [[1, 1, 1, 1]],
 "reduce_rewind_probability_when_win_GE_than": 1000,
 "reduce_rewind_probability_by": 2,
 "window": {"width": 3, "height": 3}
})";

// The paid spin and its four rewinds pay 4 total bets times the wild's multiplier: 1, 2, 3, 5, 10.
constexpr std::int64_t chainPay = 4 * (1 + 2 + 3 + 5 + 10);

// A fresh game at level 22 on a data folder whose downloaded file is `alwaysRewind`.
playtest::Options alwaysRewindIn(const platform::testing::TempFolder& folder) {
    playtest::installGameHooks();
    std::ofstream(folder.path() / "BurningRewind_online.json") << alwaysRewind;
    playtest::Options options;
    options.seed = 9;
    options.dataFolder = folder.path();
    return options;
}

void enterBurningRewind(playtest::Driver& driver) {
    driver.setInt("level", 22);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    // The machine sits far along the lobby's grid: a swipe brings it near first.
    driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
    driver.wait(1);
    ASSERT_EQ(testsupport::enterMachine(driver, "BurningRewind"), "Slot33_2\n");
}

bool reelsRollBackwards() {
    for (const auto& line : GUISlotMachine::Instance()->AllLines)
        if (!line->DirectionReverse) return false;
    return true;
}

TEST(BurningRewindPlaythrough, ADownloadedFileForcesFourRewindsEachPaidAtItsWildsLevel) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(alwaysRewindIn(folder));
    enterBurningRewind(driver);
    auto profile = frame::PlayerData::Instance();
    auto machine = GUISlotMachine::Instance();
    auto books = driver.world().find(GUISlotMachine::nodeName)->add<testsupport::ThreeReelBooks>();
    // Backward reels show the centre on tile 0, so the books check only the coins.
    books->checkTiles = false;
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);

    // The package dresses the machine: its symbol sheets (one picture an id) and its "BR01" pieces.
    auto tiles = reels3::burning_rewind::BurningRewindTileManager::Instance();
    EXPECT_EQ(tiles->allSymbolSprites().size(), machine->sceneSymbolManager->symbols.size());
    EXPECT_EQ(tiles->allSymbolBlurSprites().size(), machine->sceneSymbolManager->symbols.size());
    EXPECT_GE(reels3::burning_rewind::packageSprites(driver.world(), "BR01").size(), 7u);

    // By hand: the rewinds roll the reels backwards, the new wild bursts on reel 0, the tips show.
    std::int64_t before = profile->Money();
    driver.tap("Buttom/Spin");
    bool sawBackwards = false, sawTips = false, tipsOverAReel = false;
    for (int step = 0; step < 60 * 60 && !testsupport::idle(); ++step) {
        sawBackwards |= reelsRollBackwards();
        if (auto tips = driver.findOrNone("BurningRewind_tips(Clone)")) {
            sawTips = true;
            tipsOverAReel |= testsupport::coversTheMachine(*tips);
        }
        if (step == 60 * 8) driver.shot("burning_rewind_chain.png");
        testsupport::helpAlong(driver, step);
        driver.steps(1);
    }
    ASSERT_TRUE(testsupport::idle());
    EXPECT_TRUE(sawBackwards);
    EXPECT_TRUE(sawTips);
    EXPECT_FALSE(tipsOverAReel) << "the rewind tips hide the symbols they speak of";
    EXPECT_EQ(profile->Money(), before - bet + chainPay * bet);
    EXPECT_EQ(machine->AllLines[0]->OutCome[1], 4) << "the last rewind shows the level-4 wild";
    EXPECT_FALSE(reelsRollBackwards());
    EXPECT_EQ(reels3::burning_rewind::BurningRewindSettleFSMManager::Instance()->wildX, 0);
    EXPECT_FALSE(driver.findOrNone("BurningRewind_tips(Clone)"));

    // In auto spin: each round plays its whole chain; a hold during a paid roll ends the series.
    const int roundsBefore = books->rounds;
    driver.hold("Buttom/Spin", 0.7);
    for (int step = 0; step < 60 * 120 && books->rounds < roundsBefore + 2; ++step) {
        testsupport::helpAlong(driver, step);
        driver.steps(1);
    }
    for (int step = 0; step < 60 * 60 && !(machine->CurrentState() == &machine->Spin() &&
                                           machine->Spin().cameFrom(reels3::ProcessState::AutoSpin));
         ++step) {
        testsupport::helpAlong(driver, step);
        driver.steps(1);
    }
    driver.hold("Buttom/Spin", 0.7);
    ASSERT_TRUE(testsupport::playOut(driver, 120));
    EXPECT_GE(books->rounds, roundsBefore + 2);
    EXPECT_EQ(profile->Money(), books->expected);

    // The next paid spin is an ordinary one: its bet is taken and it starts from the plain wild.
    before = profile->Money();
    driver.tap("Buttom/Spin");
    EXPECT_EQ(profile->Money(), before - bet);
    ASSERT_TRUE(testsupport::playOut(driver, 60));
    EXPECT_EQ(profile->Money(), before - bet + chainPay * bet);
    driver.check();
    driver.quit();
}

// The game closed or killed while the first rewind's reels turn backwards: the next launch pays the
// rewind's win and plays the chain's rewinds to come out by the machine's rules, the whole chain.
TEST(BurningRewindPlaythrough, AChainCutWhileARewindTurnsIsPlayedOutOnceAtTheNextLaunch) {
    platform::testing::TempFolder folder;
    playtest::Driver driver(alwaysRewindIn(folder));
    enterBurningRewind(driver);
    const std::int64_t before = frame::PlayerData::Instance()->Money();
    ASSERT_TRUE(testsupport::playUntilHeld(driver, reels3::burning_rewind::rewindsRound, [] {
        auto machine = GUISlotMachine::Instance();
        return machine->Spin().isFreeSpin() && machine->CurrentState() == &machine->Spin();
    }));
    const std::int64_t bet = SlotBetInfo::TotalBet();
    testsupport::expectCoinsAtEachRelaunch(driver, before - bet + chainPay * bet);
}

// Two thousand seeded spins of the shipped file mixed with quick stops, auto spin, bet changes and a
// visit to the lobby every 400 spins: every round ends, rewinds included, and the coins add up.
TEST(BurningRewindPlaythrough, TwoThousandMixedSpinsEndAndAddUp) {
    int rewinds = 0;
    testsupport::MixedRun run;
    run.machine = "BurningRewind";
    run.swipeToLaterMachines = true;
    // Backward reels show the centre on tile 0, so the books check only the coins.
    run.checkTiles = false;
    // A chain of four rewinds on anticipating reels lasts about a minute.
    run.roundSeconds = 150;
    run.onEnter = [&rewinds](testsupport::ThreeReelBooks& books) {
        reels3::GameEventHandler::Instance()->onEnterBonusAnimation.addFor(books, [&rewinds] { ++rewinds; });
    };
    run.atRest = [] { EXPECT_FALSE(reelsRollBackwards()); };
    testsupport::playSeededMixedRun(43, run, testsupport::longRun(2000, 10));
    EXPECT_GT(rewinds, 0) << "no round entered the rewind";
}

} // namespace
