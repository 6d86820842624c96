// Classic machines played from the lobby with downloaded files that force what is under test: the
// pirate's pick bonus, picked by the player or completing itself, paying exactly the chests found;
// the tournament of the classic scene counting a paid win; the double-up gamble after a won round,
// won and lost, paying the stake as it stands; and the won payline going out under what covers the
// reels.
#include "classic/bets/bet_controller.h"
#include "classic/machine/slot_machine.h"
#include "classic/rules/pick_bonus.h"
#include "classic/state/slot_state.h"
#include "classic_scenes/gamble/double_up_handler.h"
#include "classic_scenes/pirate/bonus_pirate_ui.h"
#include "classic_scenes/pirate/gui_guess_button.h"
#include "engine/ui/effect_graphics.h"
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "progression/tournament/tournament.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"
#include "toolkit/effects/effects_behind_popups.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using classic::SlotState;

// Twelve symbols: the wild 0, eight plain ones of which symbol 1 pays `lineWin` times the bet for
// five in a line, the scatter 9 and the two further wilds.
std::string symbolsJson(int lineWin) {
    std::string symbols = R"({"id": 0, "type": "wild", "payMode": "line", "paytable": [0, 0, 0, 0, 0, 0]})";
    for (int id = 1; id <= 8; ++id)
        symbols += fmt::format(
            R"(, {{"id": {}, "type": "normal", "payMode": "line", "paytable": [0, 0, 0, 0, 0, {}]}})", id,
            id == 1 ? lineWin : 0);
    symbols += R"(, {"id": 9, "type": "scatter", "payMode": "anywhere", "paytable": [0, 0, 0, 0, 0, 0]})";
    symbols += R"(, {"id": 10, "type": "wild", "payMode": "line", "paytable": [0, 0, 0, 0, 0, 0]})";
    symbols += R"(, {"id": 11, "type": "wild", "payMode": "line", "paytable": [0, 0, 0, 0, 0, 0]})";
    return symbols;
}

// A pirate machine of one line that pays nothing but its scatters' bonus or, with `lineWin`, five
// of symbol 1 on every spin. Reels 1 to 3 show exactly one scatter on every stop when `bonus` is set.
// A coin chest holds `coinMultiple` times the bet, or up to `coinTop` times when that is more.
std::string pirateFile(bool bonus, int coinChests, int multiplierChests, float coinMultiple, int lineWin = 0,
                       float coinTop = 0) {
    const std::string symbols = symbolsJson(lineWin);
    const std::string scatterReel = bonus ? "[9, 2, 3, 9, 2, 3]" : "[1, 1, 1, 1, 1, 1]";
    const std::string plainReel = bonus ? "[4, 5, 6, 7, 8, 3]" : "[1, 1, 1, 1, 1, 1]";
    const std::string set = fmt::format(
        R"({{"probability": 1, "wheels": {{"base_wheel": [{0}, {0}, {0}, {1}, {1}],
             "treasure_bonus_of_pirate": {{"candidate_multiplier_number": {2}, "candidate_coin_number": {3},
               "select_item_number": 3, "coinRange": {{"min": {4}, "max": {5}}}, "candidate_multipliers": [2]}}}}}})",
        scatterReel, plainReel, multiplierChests, coinChests, coinMultiple, std::max(coinMultiple, coinTop));
    return fmt::format(R"({{"symbols": [{}], "paylines": [[1, 1, 1, 1, 1]], "maxFreeSpin": 0,
        "window": {{"width": 5, "height": 3}}, "allWheels": [{}, {}, {}]}})",
                       symbols, set, set, set);
}

// A machine of one line whose reels show symbol 1 everywhere, so every spin wins `lineWin` times the
// bet on its line.
std::string oneLineFile(int lineWin) {
    const std::string symbols = symbolsJson(lineWin);
    const std::string reels = "[[1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]]";
    const std::string set =
        fmt::format(R"({{"probability": 1, "wheels": {{"base_wheel": {0}, "freespin_wheel": {0}}}}})", reels);
    return fmt::format(R"({{"symbols": [{}], "paylines": [[1, 1, 1, 1, 1]], "maxFreeSpin": 0,
        "freeSpinNum": [0, 0, 0, 0, 0, 0], "freeSpinNumInFreeSpin": [0, 0, 0, 0, 0, 0],
        "freeSpinMultipilier": [1, 1, 1, 1, 1, 1],
        "window": {{"width": 5, "height": 3}}, "allWheels": [{}, {}, {}]}})",
                       symbols, set, set, set);
}

class ClassicFeatures : public ::testing::Test {
protected:
    platform::testing::TempFolder folder;
    std::unique_ptr<playtest::Driver> driver;
    engine::Ref<frame::PlayerData> profile;

    void start(const std::string& config, std::uint64_t seed = 4, const std::string& machineName = "pirate") {
        {
            std::ofstream file(folder.path() / (machineName + "_online.json"));
            file << config;
        }
        playtest::installGameHooks();
        playtest::Options options;
        options.seed = seed;
        options.dataFolder = folder.path();
        driver = std::make_unique<playtest::Driver>(options);
        driver->setInt("level", 40);
        driver->launch();
        testsupport::passLobbyEntry(*driver);
        ASSERT_EQ(testsupport::enterMachine(*driver, machineName), "slots_new_style\n");
        profile = frame::PlayerData::Instance();
    }

    SlotState::gameState state() { return SlotState::getInstance()->State(); }
    std::int64_t bet() {
        return classic::BetController::StaticBetPerLine * classic::BetController::StaticPlayedLines;
    }
    engine::Ref<classic::slotMachine> machine() {
        return driver->world().find("slotMachine")->get<classic::slotMachine>();
    }
    engine::Ref<classic::BonusPirateUI> screen() {
        return driver->world().findComponent<classic::BonusPirateUI>();
    }
    bool waitFor(const std::function<bool()>& done, double seconds) {
        for (int step = 0; step < int(seconds * 60) && !done(); ++step)
            driver->steps(1);
        return done();
    }
    // The round's bonus screen is up and the machine waits behind it.
    void spinIntoTheBonus() {
        driver->tap("BottomBar/Spin");
        ASSERT_TRUE(waitFor([this] { return bool(screen()); }, 20));
        EXPECT_NE(state(), SlotState::Normal);
    }
    // Quits the game, and plays the launch after a quit and the launch after a kill at this step
    // (the data folder as the last step committed it): each finds `coins` before the lobby.
    void quitAndKillThenRelaunch(std::int64_t coins) {
        platform::testing::TempFolder killed;
        std::filesystem::copy(folder.path(), killed.path(), std::filesystem::copy_options::recursive);
        driver->quit();
        for (const auto* data : {&folder, &killed}) {
            playtest::Options options;
            options.dataFolder = data->path();
            driver = std::make_unique<playtest::Driver>(options);
            driver->launch();
            EXPECT_EQ(frame::PlayerData::Instance()->Money(), coins) << (data == &folder ? "quit" : "kill");
            driver->quit();
        }
    }
    // What the chests picked so far pay.
    std::int64_t pickedPay() {
        std::int64_t coins = 0;
        float multiple = 1;
        for (auto& chest : screen()->AllGuessButton) {
            if (!chest->clicked) continue;
            if (chest->isSpecial)
                multiple *= chest->Reward();
            else
                coins += classic::chestCoins(chest->Reward());
        }
        return classic::pickBonusPayout(coins, multiple);
    }
};

TEST_F(ClassicFeatures, ThePlayersThreePicksOfThePirateBonusPayTheCoinsFound) {
    start(pirateFile(true, 8, 0, 2));
    const auto before = profile->Money();
    const auto stake = bet();
    spinIntoTheBonus();
    // Picking opens once the welcome bubbles are gone: a tap before does nothing.
    driver->wait(2);
    driver->tap("Chest1");
    EXPECT_EQ(screen()->LostCount(), 0);
    ASSERT_TRUE(waitFor([this] { return bool(driver->findOrNone("Bubble1")); }, 5));
    driver->tap("Bubble1");
    ASSERT_TRUE(waitFor([this] { return bool(driver->findOrNone("Bubble2")); }, 3));
    driver->tap("Bubble2");
    driver->wait(0.6);
    ASSERT_TRUE(screen()->canTouch);
    for (const char* chest : {"Chest0", "Chest3", "Chest5"}) {
        driver->tap(chest);
        driver->wait(0.3);
    }
    EXPECT_EQ(screen()->LostCount(), 3);
    EXPECT_EQ(screen()->userTouchCount, 3);
    EXPECT_EQ(screen()->WinCount(), 3 * 2 * stake);
    EXPECT_EQ(profile->Money(), before - stake);
    // Nothing is paid until the player collects.
    ASSERT_TRUE(waitFor([this] { return bool(driver->findOrNone("Collect")); }, 10));
    driver->shot("pirate_bonus_revealed.png");
    driver->tap("Collect");
    ASSERT_TRUE(waitFor([this] { return !screen() && state() == SlotState::Normal; }, 3));
    EXPECT_EQ(profile->Money(), before - stake + 6 * stake);
    driver->check();
}

TEST_F(ClassicFeatures, APirateBonusLeftAloneCompletesItselfAndMultipliesTheCoins) {
    start(pirateFile(true, 5, 3, 1.5f));
    const auto before = profile->Money();
    const auto stake = bet();
    spinIntoTheBonus();
    std::int64_t pay = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (!screen()) return true;
            if (screen()->LostCount() == 3) pay = pickedPay();
            return false;
        },
        60));
    EXPECT_EQ(state(), SlotState::Normal);
    EXPECT_EQ(profile->Money(), before - stake + pay);
    // The next spin is paid again.
    driver->tap("BottomBar/Spin");
    EXPECT_EQ(profile->Money(), before - 2 * stake + pay);
    driver->check();
}

// The last chest decides the payout, which the hand-back pays a few seconds later: a quit or a kill in
// between leaves it owed, and the next launch pays it before the lobby.
TEST_F(ClassicFeatures, APirateBonusCutAfterItsLastPickIsPaidAtTheNextLaunch) {
    start(pirateFile(true, 5, 3, 1.5f));
    const auto before = profile->Money();
    const auto stake = bet();
    spinIntoTheBonus();
    ASSERT_TRUE(waitFor([this] { return screen()->LostCount() == 3; }, 30));
    const auto pay = pickedPay();
    ASSERT_GT(pay, 0);
    driver->steps(1);
    EXPECT_EQ(profile->Money(), before - stake);
    quitAndKillThenRelaunch(before - stake + pay);
}

// A pick bonus won and not yet picked is played out by the machine's rules at the next launch: eight
// chests of twice the bet, three picks.
TEST_F(ClassicFeatures, APirateBonusCutBeforeAnyPickIsPlayedOutAtTheNextLaunch) {
    start(pirateFile(true, 8, 0, 2));
    const auto before = profile->Money();
    const auto stake = bet();
    spinIntoTheBonus();
    driver->wait(1);
    EXPECT_EQ(screen()->LostCount(), 0);
    quitAndKillThenRelaunch(before - stake + 6 * stake);
}

// A cut between picks keeps the chests opened: the next launch counts them and makes only the picks
// left, on the chests as the screen filled them. Two coin chests, of different amounts, and six of
// twice: with both coin chests opened, whatever the last pick opens doubles exactly what they found.
TEST_F(ClassicFeatures, APirateBonusCutBetweenPicksKeepsTheChestsOpened) {
    start(pirateFile(true, 2, 6, 1, 0, 3));
    const auto before = profile->Money();
    const auto stake = bet();
    spinIntoTheBonus();
    ASSERT_TRUE(waitFor([this] { return screen()->canTouch; }, 15));
    std::int64_t found = 0;
    for (std::size_t chest = 0; chest < screen()->AllGuessButton.size(); ++chest) {
        const auto& item = screen()->AllGuessButton[chest];
        if (item->isSpecial) continue;
        found += classic::chestCoins(item->Reward());
        driver->tap("Chest" + std::to_string(chest));
        driver->wait(0.3);
    }
    ASSERT_EQ(screen()->LostCount(), 2);
    EXPECT_EQ(screen()->WinCount(), found);
    quitAndKillThenRelaunch(before - stake + classic::pickBonusPayout(found, 2));
}

TEST_F(ClassicFeatures, APirateBonusWonOnAutoSpinRestartsItOrLeavesTheMachineReadyWhenCoinsAreShort) {
    // Chests of multipliers only: the bonus pays nothing.
    start(pirateFile(true, 0, 8, 2));
    for (bool coinsShort : {false, true}) {
        driver->hold("BottomBar/Spin", 0.6);
        ASSERT_TRUE(waitFor([this] { return bool(screen()); }, 20));
        EXPECT_EQ(state(), SlotState::prepareToBonus);
        if (coinsShort) profile->Money(bet() - 1);
        ASSERT_TRUE(waitFor([this] { return !screen(); }, 60));
        driver->steps(2);
        if (!coinsShort) {
            EXPECT_EQ(state(), SlotState::AutoSpin);
            // Stopped again before the next bonus.
            driver->hold("BottomBar/Spin", 0.6);
            ASSERT_TRUE(waitFor([this] { return bool(screen()); }, 20));
            ASSERT_TRUE(waitFor([this] { return !screen(); }, 60));
            ASSERT_TRUE(waitFor([this] { return state() == SlotState::Normal; }, 5));
            continue;
        }
        EXPECT_EQ(state(), SlotState::Normal);
        EXPECT_TRUE(driver->findOrNone("OutOfMoneyView"));
    }
    driver->check();
}

TEST_F(ClassicFeatures, ThePirateBonusPaysInSixtyFourBitsAtTheTopBet) {
    start(pirateFile(true, 8, 0, 12));
    const auto before = profile->Money();
    const auto stake = bet();
    driver->tap("BottomBar/Spin");
    // The screen reads the top total bet of 100,000,000: each chest holds 1.2e9, and 32 bits cannot
    // hold three of them.
    classic::BetController::StaticBetPerLine = 100'000'000;
    ASSERT_TRUE(waitFor([this] { return bool(screen()); }, 20));
    ASSERT_TRUE(waitFor([this] { return !screen(); }, 60));
    EXPECT_EQ(profile->Money(), before - stake + 3'600'000'000);
    driver->check();
}

TEST_F(ClassicFeatures, TheTournamentCountsAPaidWin) {
    start(pirateFile(false, 8, 0, 2, 40));
    auto tournament = machine()->tournamentController;
    ASSERT_TRUE(tournament);
    ASSERT_TRUE(waitFor([&] { return tournament->tournamentOnProcess; }, 90));
    const auto before = tournament->realUserGet();
    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(
        waitFor([this] { return state() == SlotState::Normal && machine()->scoreGetThisRound > 0; }, 20));
    EXPECT_EQ(machine()->scoreGetThisRound, 40 * classic::BetController::StaticBetPerLine);
    EXPECT_EQ(tournament->realUserGet(), before + machine()->scoreGetThisRound);
    driver->check();
}

TEST_F(ClassicFeatures, TheDoubleUpAfterAWinIsWonAndLostAndPaysTheStakeAsItStands) {
    start(pirateFile(false, 8, 0, 2, 40), 6);
    bool won = false, lost = false;
    for (int round = 0; round < 12 && !(won && lost); ++round) {
        const auto before = profile->Money();
        driver->tap("BottomBar/Spin");
        ASSERT_TRUE(waitFor([this] { return state() == SlotState::Normal; }, 20));
        const auto win = machine()->scoreGetThisRound;
        ASSERT_EQ(win, 40 * classic::BetController::StaticBetPerLine);
        ASSERT_TRUE(waitFor([this] { return driver->findOrNone("DoubleUp") != nullptr; }, 3));
        driver->wait(1.2);
        EXPECT_FLOAT_EQ(driver->find("DoubleUp")->anchoredPosition().x, -26);
        driver->tap("DoubleUp");
        auto gamble = driver->world().findComponent<classic::DoubleUpHandler>();
        ASSERT_TRUE(gamble && gamble->node()->activeInHierarchy());
        EXPECT_EQ(profile->Money(), before - bet());
        driver->tap(round % 2 ? "Low" : "High");
        ASSERT_TRUE(waitFor([&] { return !gamble->dropShaizi; }, 5));
        // Leaving while the count still runs pays the stake the roll made.
        const auto stake = classic::DoubleUpHandler::moneyGetThisRoundToPlay;
        EXPECT_TRUE(stake == 0 || stake == 2 * win);
        EXPECT_NE(gamble->shownMoney(), stake);
        won = won || stake > 0;
        lost = lost || stake == 0;
        driver->tap("Take");
        EXPECT_EQ(profile->Money(), before - bet() + stake);
        EXPECT_FALSE(gamble->node()->activeInHierarchy());
        if (round == 0) driver->shot("double_up.png");
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(lost);
    driver->check();
}

TEST_F(ClassicFeatures, TheWonPaylineGoesOutWhileTheBoardThePaytableOrTheGambleCoversTheReels) {
    start(oneLineFile(40), 4, "magic paradise");
    auto guard = driver->world().find("Canvas")->get<toolkit::EffectsBehindPopups>();
    ASSERT_TRUE(guard);
    // The particle line's drawings that are up and lit.
    auto drawnLines = [this] {
        int drawn = 0;
        auto panel = driver->world().find("Canvas/SloViewObject/paylinePanel");
        for (auto& line : panel->getAllInChildren<engine::LineGraphic>())
            drawn += line->enabled() ? 1 : 0;
        return drawn;
    };
    // Nothing of the line draws over a second of play while `covered` holds.
    auto outFor = [&](const std::function<bool()>& covered) {
        bool out = true;
        for (int step = 0; step < 60 && covered(); ++step) {
            driver->steps(1);
            out = out && !(covered() && drawnLines() > 0);
        }
        return out;
    };

    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(waitFor([this] { return machine()->didStartResultAnimation; }, 10));
    driver->steps(2);
    ASSERT_TRUE(guard->cover()) << "the win board covers the reels";
    EXPECT_TRUE(outFor([&] { return bool(guard->cover()); })) << "the line draws over the win board";
    ASSERT_TRUE(waitFor([&] { return state() == SlotState::Normal && drawnLines() > 0; }, 60))
        << "the line shows once the board has gone";

    driver->tap("Paytable");
    EXPECT_TRUE(outFor([&] { return true; })) << "the line draws over the paytable";
    driver->tap("PaytablePanel/Frame/Close");
    auto paytable = driver->world().find("Canvas")->find("PaytablePanel");
    EXPECT_TRUE(waitFor([&] { return !paytable->activeInHierarchy() && drawnLines() > 0; }, 3))
        << "the line shows again once the paytable has closed";

    ASSERT_TRUE(waitFor([this] { return driver->findOrNone("DoubleUp") != nullptr; }, 3));
    driver->wait(1.2);
    driver->tap("DoubleUp");
    EXPECT_TRUE(outFor([&] { return true; })) << "the line draws over the gamble";
    driver->tap("Take");
    driver->check();
}

} // namespace
