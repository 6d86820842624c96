// AmericaFlag and TripleDoubleHeart played from the lobby: spins with quick stops in which the coins
// add up and the stacked reels show what was scored, a downloaded file that stops every reel on a
// scatter to force TripleDoubleHeart's free spins, whose pays are checked, before the next paid spin,
// and files that stop on sevens for a win the board celebrates, with the reels lit as they stop.
#include "engine/scene/component.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/temp_folder.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/slot_bet_info.h"
#include "reels3/slot_line.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_display.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_bonus_fsm_manager.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"
#include "toolkit/widgets/popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using reels3::GUISlotMachine;
using reels3::SlotBetInfo;

// Every reel stops on a scatter: a paid spin pays twice the bet and wins three free spins, which pay
// the scatters again, doubled, and never retrigger.
constexpr const char* alwaysFreeSpins = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["heart", "wild"], "wildMultiplier": 3},
             {"id": 2, "type": "normal", "category": ["seven"]},
             {"id": 3, "type": "scatter", "category": ["scatter"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2]], "paybacks": [10], "payways_multiply_wild_multiplier": [1],
 "scatter_payback": [0, 0, 0, 2], "freespin_table": [0, 0, 0, 0], "freespin_table_freespin": [0, 0, 0, 3],
 "freespin_win_multiplier": 2,
 "allWheels": [{"wheels": {"base_wheel": [[3, 0, 2, 0], [3, 0, 2, 0], [3, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 0, 0], [1, 0, 0, 0], [1, 0, 0, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// After a win, the particle line runs along one of the won paylines through the centres of its
// cells, and the next spin start empties it and stops its sparks. False when the win showed no line
// (no paying cell has a tile under it).
bool checkWonPaylineShown(playtest::Driver& driver) {
    using namespace reels3::america_flag;
    auto machine = GUISlotMachine::Instance();
    auto display = AmericaFlagPaylineSymbolManager::Instance();
    const auto& result = machine->Settle().result;
    const int ghost = machine->sceneSymbolManager->ghostIdx;
    ResultCells cells{};
    for (std::size_t r = 0; r < 3; ++r)
        cells[r] = reelCells(machine->AllLines[r]->LineResultList, result.raw_outcome_matrix[r][1], ghost);
    const auto& paylines = machine->sceneSymbolManager->paylines;
    const auto won = hitLinesWithTiles(paylines, result.symbolHitMatrix, cells);
    if (won.empty()) return false;
    EXPECT_TRUE(display->displayedLine);
    if (!display->displayedLine) return false;
    auto& line = *display->displayedLine;
    // A whole draw: the line shows the payline it ran along.
    for (int step = 0; step < 120 && !line.Drawing(); ++step)
        driver.steps(1);
    EXPECT_TRUE(line.Drawing()) << "no payline drawn within two seconds";
    while (line.Drawing())
        driver.steps(1);
    const auto drawn = line.lineRenderer->positions;
    bool onAWonLine = false;
    for (int k : won) {
        std::vector<engine::Vec3> cellsOfLine;
        for (std::size_t r = 0; r < 3; ++r)
            cellsOfLine.push_back(display->tilePosition[r][std::size_t(paylines[std::size_t(k)][r])]);
        onAWonLine = onAWonLine || drawn == cellsOfLine;
    }
    EXPECT_TRUE(onAWonLine) << "the line runs along no won payline";
    // The cells lie on the reels: left, centre and right reel, left to right (the art sets the middle
    // reel 2.3 units right of the machine's centre).
    EXPECT_LT(display->tilePosition[0][1].x, -200);
    EXPECT_NEAR(display->tilePosition[1][1].x, 2.3, 1);
    EXPECT_GT(display->tilePosition[0][0].y, display->tilePosition[0][1].y + 100);

    // The line sorts above the whole canvas, so a popup over the reels puts it out.
    auto cover = widgets::popup(driver.world().find("Canvas"), "CoveringPopup", "", {600, 400});
    driver.steps(2);
    EXPECT_TRUE(line.lineRenderer->positions.empty()) << "the payline draws over a popup";
    cover.popup->close();
    driver.steps(30);
    EXPECT_FALSE(driver.findOrNone("Canvas/CoveringPopup"));

    // The next spin start ends the display at once.
    driver.tap("Buttom/Spin");
    EXPECT_TRUE(line.lineRenderer->positions.empty());
    EXPECT_FALSE(line.Drawing());
    EXPECT_FALSE(line.particleSystem->isPlaying());
    EXPECT_TRUE(testsupport::playOut(driver));
    return true;
}

TEST(BonusMachinesPlaythrough, AmericaFlagSpinsPayWhatTheStackedReelsShow) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 9;
    playtest::Driver driver(options);
    testsupport::launchWithPurse(driver, 30, "90000000");
    ASSERT_EQ(testsupport::enterMachine(driver, "AmericaFlag"), "Slot33_2\n");
    auto profile = frame::PlayerData::Instance();
    std::int64_t credited = 0;
    reels3::GameEventHandler::Instance()->onSlotResultFixed.add(
        [&credited](std::int64_t won) { credited += won; });
    int linesShown = 0;
    for (int spin = 0; spin < 30; ++spin) {
        const std::int64_t before = profile->Money();
        const std::int64_t creditedBefore = credited;
        const std::int64_t bet = SlotBetInfo::TotalBet();
        driver.tap("Buttom/Spin");
        if (spin % 3 == 1) driver.tap("Buttom/Spin");
        ASSERT_TRUE(testsupport::playOut(driver)) << spin;
        auto machine = GUISlotMachine::Instance();
        const auto& scored = machine->Settle().result.raw_outcome_matrix;
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(scored[r], machine->AllLines[r]->OutCome) << spin;
            for (int id : scored[r])
                EXPECT_FALSE(reels3::america_flag::isStackEntry(id)) << spin;
        }
        if (spin == 5) driver.shot("america_flag.png");
        EXPECT_GE(profile->Money(), before - bet + (credited - creditedBefore)) << spin;
        if (machine->Settle().result.rewardMoney > 0 && checkWonPaylineShown(driver)) ++linesShown;
    }
    EXPECT_GT(linesShown, 3);
    driver.check();
    driver.quit();
}

// Every reel stops on a seven: a spin pays 20 bets, a win the board celebrates. The heart and the
// scatter are in the file, as every TripleDoubleHeart file needs them, but not on the reels.
constexpr const char* alwaysSevens = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["heart", "wild"], "wildMultiplier": 3},
             {"id": 2, "type": "normal", "category": ["seven"]},
             {"id": 3, "type": "scatter", "category": ["scatter"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2]], "paybacks": [20], "payways_multiply_wild_multiplier": [1],
 "scatter_payback": [0, 0, 0, 0], "freespin_table": [0, 0, 0, 0], "freespin_table_freespin": [0, 0, 0, 0],
 "freespin_win_multiplier": 1,
 "allWheels": [{"wheels": {"base_wheel": [[2, 0, 2, 0], [2, 0, 2, 0], [2, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// A game on a data folder holding a downloaded file of `machine`.
playtest::Options withDownloadedFile(const platform::testing::TempFolder& folder, const std::string& machine,
                                     const char* machineFile) {
    playtest::installGameHooks();
    std::ofstream(folder.path() / (machine + "_online.json")) << machineFile;
    playtest::Options options;
    options.seed = 5;
    options.dataFolder = folder.path();
    return options;
}

// Launches at level 30 and enters the machine from the lobby.
void enterFromTheLobby(playtest::Driver& driver, const std::string& machine, bool farAlongTheLobby) {
    driver.setInt("level", 30);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    // A swipe brings a machine far along the lobby's grid near first.
    if (farAlongTheLobby) {
        driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
        driver.wait(1);
    }
    EXPECT_EQ(testsupport::enterMachine(driver, machine), "Slot33_2\n");
}

// A machine entered from the lobby, on a data folder holding a downloaded file of it.
class DownloadedMachinePlaythrough : public testing::Test {
protected:
    playtest::Driver& enterWith(const std::string& machine, const char* machineFile, bool farAlongTheLobby) {
        driver.emplace(withDownloadedFile(folder, machine, machineFile));
        enterFromTheLobby(*driver, machine, farAlongTheLobby);
        return *driver;
    }

    platform::testing::TempFolder folder;
    std::optional<playtest::Driver> driver;
};

class TripleDoubleHeartPlaythrough : public DownloadedMachinePlaythrough {
protected:
    playtest::Driver& enterWith(const char* machineFile) {
        return DownloadedMachinePlaythrough::enterWith("TripleDoubleHeart", machineFile, true);
    }
};

class AmericaFlagPlaythrough : public DownloadedMachinePlaythrough {
protected:
    playtest::Driver& enterWith(const char* machineFile) {
        return DownloadedMachinePlaythrough::enterWith("AmericaFlag", machineFile, false);
    }
};

// What a round showed, frame by frame from the spin tap until the machine waited again: when each
// reel stopped, its halo's alpha at every frame and how bright it got, and when the celebration
// board came up, with its title and coins (-1 where it never happened).
struct RoundSeen {
    std::vector<int> stoppedAt = std::vector<int>(3, -1);
    std::vector<std::vector<float>> haloAlpha = std::vector<std::vector<float>>(3);
    std::vector<float> brightest = std::vector<float>(3, 0.f);
    int boardShownAt = -1;
    int boardLevel = -1;
    std::int64_t boardCoins = 0;
    bool ended = false;
};

// Taps spin and watches the round (20 s at the most).
RoundSeen spinAndWatch(playtest::Driver& driver) {
    auto machine = GUISlotMachine::Instance();
    auto halos = reels3::LineHaloMask::Instance();
    RoundSeen seen;
    std::vector<bool> rolled(3, false);
    driver.tap("Buttom/Spin");
    for (int step = 0; step < 60 * 20 && machine->CurrentState() != &machine->Normal(); ++step) {
        driver.steps(1);
        for (std::size_t reel = 0; reel < 3; ++reel) {
            const bool rolling = machine->AllLines[reel]->rolling;
            rolled[reel] = rolled[reel] || rolling;
            if (rolled[reel] && !rolling && seen.stoppedAt[reel] < 0) seen.stoppedAt[reel] = step;
            auto& halo = halos->lineHalo[reel];
            const float alpha = halo && halo->node()->activeInHierarchy() ? halo->color().a : 0.f;
            seen.haloAlpha[reel].push_back(alpha);
            seen.brightest[reel] = std::max(seen.brightest[reel], alpha);
        }
        auto board = reels3::VictorAnimationController::Instance();
        if (board && board->MainObject && board->MainObject->activeInHierarchy()) {
            if (seen.boardShownAt < 0) seen.boardShownAt = step;
            seen.boardLevel = std::max(seen.boardLevel, board->victoryType());
            seen.boardCoins = board->WinMoney();
        }
    }
    seen.ended = machine->CurrentState() == &machine->Normal();
    return seen;
}

// Each reel stopped after the one before it and its halo lit as it stopped: bright 0.2 s later. The
// halo of the reel that anticipated showed during its roll and went out at its stop; the others were
// dark until then.
void expectEachReelLitAsItStopped(const RoundSeen& seen, std::size_t anticipatingReel) {
    for (std::size_t reel = 0; reel < 3; ++reel) {
        const auto& alpha = seen.haloAlpha[reel];
        const int stop = seen.stoppedAt[reel];
        ASSERT_GE(stop, 0) << "reel " << reel << " never stopped";
        ASSERT_LT(std::size_t(stop + 12), alpha.size()) << "reel " << reel;
        const float beforeStop = *std::max_element(alpha.begin(), alpha.begin() + stop);
        if (reel == anticipatingReel)
            EXPECT_GT(beforeStop, 0.5f) << "reel " << reel << " did not anticipate";
        else
            EXPECT_EQ(beforeStop, 0.f) << "reel " << reel << " was lit before it stopped";
        EXPECT_GT(alpha[std::size_t(stop + 12)], 0.5f) << "reel " << reel << " did not light as it stopped";
        if (reel > 0) {
            EXPECT_LT(seen.stoppedAt[reel - 1], stop);
        }
    }
}

// Whether two nodes' rectangles on screen overlap.
bool overlap(const engine::Node& a, const engine::Node& b) {
    const auto ca = a.worldCorners();
    const auto cb = b.worldCorners();
    return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

TEST_F(TripleDoubleHeartPlaythrough, ADownloadedFileForcesItsFreeSpinsAndTheNextSpinIsPaid) {
    auto& driver = enterWith(alwaysFreeSpins);
    auto profile = frame::PlayerData::Instance();
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);
    const std::int64_t before = profile->Money();
    driver.tap("Buttom/Spin");
    auto machine = GUISlotMachine::Instance();
    for (int step = 0; step < 60 * 20 && machine->CurrentState() != &machine->Bonus(); ++step)
        driver.steps(1);
    ASSERT_EQ(machine->CurrentState(), &machine->Bonus());
    driver.wait(0.8);
    driver.shot("triple_double_heart_free_spins.png");
    // The free-spin bar is in and covers none of the reels it counts for.
    auto bar = reels3::triple_double_heart::TripleDoubleHeartBonusFSMManager::Instance()->freespinTips;
    ASSERT_TRUE(bar && bar->activeInHierarchy());
    for (const auto& line : machine->AllLines)
        EXPECT_FALSE(overlap(*bar, line->owner())) << "the bar hides reel " << line->indexAtSlot;
    ASSERT_TRUE(testsupport::playOut(driver));
    EXPECT_EQ(profile->Money(), before - bet + 2 * bet + 3 * 2 * 2 * bet);
    // The next spin is paid again.
    driver.tap("Buttom/Spin");
    EXPECT_EQ(profile->Money(), before + 13 * bet - bet);
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.check();
    driver.quit();
}

// The game closed or killed at any moment of a series of free spins, from the roll of the paid spin
// that wins it to the settle of its last free spin: the next launch pays what the cut spin owed and
// plays the spins still to go by the machine's rules, once. The round comes to what it pays uncut.
TEST(TripleDoubleHeartCuts, FreeSpinsCutAtAnyMomentArePlayedOutOnceAtTheNextLaunch) {
    struct Cut {
        const char* what;
        // Free spins started when the cut comes, and the state it comes in.
        int started;
        reels3::ProcessState state;
    };
    for (const Cut& cut : {Cut{"the paid spin's reels roll", 0, reels3::ProcessState::Spin},
                           Cut{"the free-spin bar slides in", 0, reels3::ProcessState::Bonus},
                           Cut{"the second free spin's reels roll", 2, reels3::ProcessState::Spin},
                           Cut{"the last free spin settles", 3, reels3::ProcessState::Settle}}) {
        SCOPED_TRACE(cut.what);
        platform::testing::TempFolder folder;
        playtest::Driver driver(withDownloadedFile(folder, "TripleDoubleHeart", alwaysFreeSpins));
        enterFromTheLobby(driver, "TripleDoubleHeart", true);
        const std::int64_t bet = SlotBetInfo::TotalBet();
        const std::int64_t before = frame::PlayerData::Instance()->Money();
        auto machine = GUISlotMachine::Instance();
        driver.tap("Buttom/Spin");
        const auto atTheCut = [&] {
            auto* state = machine->CurrentState();
            return state && state->is(cut.state) && machine->Bonus().Process() == cut.started;
        };
        for (int step = 0; step < 60 * 60 && !atTheCut(); ++step)
            driver.steps(1);
        ASSERT_TRUE(atTheCut());
        driver.wait(0.2);
        ASSERT_TRUE(atTheCut()) << "the moment lasts";
        testsupport::expectCoinsAtEachRelaunch(driver, before - bet + 2 * bet + 3 * 2 * 2 * bet);
    }
}

// Sevens on every reel: each reel's halo lights as it stops, since the reels so far hold sevens on the
// payline, and the 20-bet win is celebrated on the board before the machine is idle again.
TEST_F(TripleDoubleHeartPlaythrough, SevensLightTheReelsAndABigWinIsCelebratedOnTheBoard) {
    auto& driver = enterWith(alwaysSevens);
    auto profile = frame::PlayerData::Instance();
    auto halos = reels3::LineHaloMask::Instance();
    ASSERT_TRUE(halos);
    ASSERT_EQ(halos->lineHalo.size(), 3u);
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const std::int64_t before = profile->Money();
    const auto seen = spinAndWatch(driver);
    ASSERT_TRUE(seen.ended);
    for (std::size_t reel = 0; reel < 3; ++reel)
        EXPECT_GT(seen.brightest[reel], 0.5f) << "reel " << reel << " did not light";
    EXPECT_EQ(seen.boardLevel, 1) << "20 bets are the second title";
    EXPECT_EQ(profile->Money(), before - bet + 20 * bet);
    ASSERT_TRUE(testsupport::playOut(driver));
    driver.check();
    driver.quit();
}

// AmericaFlag's reels all stop on a red seven in the centre, the ghost above and below it. The seven
// pays 20 bets on the centre payline, a win the board celebrates.
constexpr const char* americaFlagSevens = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "normal", "category": ["seven", "red_seven", "red"]},
             {"id": 2, "type": "normal", "category": ["bar", "red"]}],
 "paylines": [[1, 1, 1], [0, 0, 0]], "payways": [[1, 1, 1], [2, 2, 2]], "paybacks": [20, 5],
 "payways_multiply_wild_multiplier": [0, 0], "s_payway_ordered": [1, 0],
 "allWheels": [{"wheels": {"base_wheel": [[1, 0, 2, 0], [1, 0, 2, 0], [1, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 0, 0], [1, 0, 0, 0], [1, 0, 0, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

// Each reel lights as it stops on a centre seven, after the reels before it (the third one after
// its anticipation), and the win shows on the board with the coins credited.
TEST_F(AmericaFlagPlaythrough, CentreSevensLightEachReelAsItStopsAndTheWinShowsOnTheBoard) {
    auto& driver = enterWith(americaFlagSevens);
    auto profile = frame::PlayerData::Instance();
    auto machine = GUISlotMachine::Instance();
    ASSERT_EQ(reels3::LineHaloMask::Instance()->lineHalo.size(), 3u);
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_GT(bet, 0);
    const std::int64_t before = profile->Money();
    const auto seen = spinAndWatch(driver);
    ASSERT_TRUE(seen.ended);
    for (std::size_t reel = 0; reel < 3; ++reel)
        EXPECT_EQ(machine->AllLines[reel]->OutCome, (std::vector<int>{0, 1, 0})) << "reel " << reel;
    // Sevens on the centre payline of the first two reels make the third one anticipate.
    expectEachReelLitAsItStopped(seen, 2);
    EXPECT_GT(seen.boardShownAt, seen.stoppedAt[2]);
    EXPECT_EQ(seen.boardLevel, 1) << "20 bets are the second title";
    EXPECT_EQ(seen.boardCoins, 20 * bet);
    EXPECT_EQ(profile->Money(), before - bet + 20 * bet);

    // The next spin puts the halos and the board out at once; they come back as that round plays.
    const auto again = spinAndWatch(driver);
    ASSERT_TRUE(again.ended);
    expectEachReelLitAsItStopped(again, 2);
    EXPECT_GT(again.boardShownAt, again.stoppedAt[2]);
    EXPECT_EQ(profile->Money(), before + 2 * (20 * bet - bet));
    driver.check();
    driver.quit();
}

// Two thousand seeded spins of each machine mixed with quick stops, auto spin, bet changes and a
// visit to the lobby every 400 spins: every round ends and every visit's coins add up.
TEST(BonusMachinesPlaythrough, TwoThousandMixedSpinsOfEachMachineEndAndAddUp) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 33;
    playtest::Driver driver(options);
    // Bets climb as high as 150,000,000 a spin: a purse of a hundred top bets outlasts the losing
    // streaks of both machines, so every round is played rather than refused.
    testsupport::launchWithPurse(driver, 30, "15000000000");
    std::mt19937 random(33);
    for (const std::string name : {"AmericaFlag", "TripleDoubleHeart"}) {
        testsupport::MixedRun run;
        run.machine = name;
        run.checkTiles = false;
        run.swipeToLaterMachines = name == "TripleDoubleHeart";
        // Every win of these two stays on the board a while, so the sanitizers play a twenty-fifth.
        testsupport::playMixedRun(driver, random, testsupport::longRun(2000, 25), run);
        if (testing::Test::HasFatalFailure()) return;
    }
    driver.quit();
}

} // namespace
