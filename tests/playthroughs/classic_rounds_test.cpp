// Magic paradise played through its real scene from the lobby, with the spin button, the free-spin
// panels and the bet buttons tapped as a player would. The reels' strips are chosen for each round
// so it shows the feature under test, and the coins are checked after each.
#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic/state/slot_state.h"
#include "engine/core/log.h"
#include "frame/player_data.h"
#include "progression/levelup/level_up_controller.h"
#include "progression/tournament/tournament.h"
#include "support/coin_flight.h"
#include "support/lobby_entry.h"
#include "support/long_runs.h"
#include "support/playtest.h"
#include "support/playtest_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using classic::SlotState;

constexpr int best = 1, cheap = 8, scatter = 9;

class ClassicRounds : public ::testing::Test {
protected:
    std::unique_ptr<playtest::Driver> driver;
    engine::Ref<frame::PlayerData> profile;
    int rounds = 0;

    void SetUp() override { start(1); }

    void start(std::uint64_t seed) {
        playtest::Options options;
        options.seed = seed;
        playtest::installGameHooks();
        driver = std::make_unique<playtest::Driver>(options);
        driver->setInt("level", 5);
        driver->launch();
        testsupport::passLobbyEntry(*driver);
        testsupport::withoutOffers(*driver);
        profile = frame::PlayerData::Instance();
        profile->Money(5'000'000);
        if (auto hub = classic::Slot3x5FGameEventHandler::Instance())
            hub->onGameWillSpin.add([this] { ++rounds; });
        enterMachine();
    }

    void enterMachine() {
        // The lobby's own popups (the day's sign-in, its sale and the daily wheel) are closed first.
        driver->settle();
        driver->wait(4);
        driver->settle();
        driver->wait(1);
        driver->settle();
        driver->tap("Machine3");
        driver->wait(0.5);
        driver->tap("IntroducePage/Strip/Card1/Bet0");
        driver->wait(3);
        ASSERT_EQ(driver->sceneName(), "slots_new_style");
    }

    SlotState::gameState state() { return SlotState::getInstance()->State(); }
    engine::Ref<classic::slotMachine> machine() {
        return driver->world().find("slotMachine")->get<classic::slotMachine>();
    }
    std::int64_t bet() {
        return driver->world().find("betManager")->get<classic::BetController>()->betMoney();
    }

    void strips(std::vector<std::vector<int>> base,
                std::vector<std::vector<int>> free = {{2, 3, 4}, {5, 6, 7}}) {
        auto& wheel = classic::SymbolManager::Instance()->selectedWheel;
        for (std::size_t reel = 0; reel < 5; ++reel) {
            wheel.baseWheel[reel] = base[std::min(reel, base.size() - 1)];
            wheel.freeWheel[reel] = free[std::min(reel, free.size() - 1)];
            for (auto* strip : {&wheel.baseWheel[reel], &wheel.freeWheel[reel]}) {
                const auto once = *strip;
                while (strip->size() < 4)
                    strip->insert(strip->end(), once.begin(), once.end());
            }
        }
    }
    // Waits, doing what a player does to go on: starting won free spins, collecting their end,
    // confirming a level-up and closing an offer.
    bool playUntil(const std::function<bool()>& done, double limitSeconds) {
        for (double t = 0; t < limitSeconds; t += 0.25) {
            if (done()) return true;
            if (auto levelUp = driver->world().findComponent<progression::LevelUpController>())
                levelUp->hideUI();
            for (const char* control :
                 {"FreeSpinStart/Frame/Start", "FreeSpinEnd窗口(Clone)/Frame/Collect", "Close"})
                if (auto node = driver->findOrNone(control); node && node->activeInHierarchy())
                    driver->tap(control);
            driver->wait(0.25);
        }
        return done();
    }
    bool roundsEndInNormal(double limitSeconds = 20) {
        driver->wait(0.1);
        return playUntil([this] { return state() == SlotState::Normal && !endWindowShown(); }, limitSeconds);
    }
    bool endWindowShown() { return bool(driver->findOrNone("FreeSpinEnd窗口(Clone)")); }
    // A big win's board covers the screen until it is over or collected.
    bool bigWinShown() {
        return driver->findOrNone("L3Animation(Clone)") || driver->findOrNone("L4Animation(Clone)");
    }
    bool levelUpShown() { return bool(driver->world().findComponent<progression::LevelUpController>()); }
    // Waits while a big win's board or a level-up view covers the machine, and does what a player
    // does about a panel in front of the spin button: starts won free spins, closes the out-of-coins
    // panel.
    void waitForTheMachine() {
        for (int i = 0; i < 120 && (bigWinShown() || levelUpShown()); ++i)
            driver->wait(0.25);
        for (const char* control : {"FreeSpinStart/Frame/Start", "OutOfMoney/Frame/Close"})
            if (auto node = driver->findOrNone(control); node && node->activeInHierarchy()) {
                driver->tap(control);
                driver->wait(0.5);
            }
        if (profile->Money() < std::max<std::int64_t>(100'000, 20 * bet()))
            profile->Money(5'000'000 + 20 * bet());
    }
    // As above, and an auto spin that came back after a bonus is stopped with a hold.
    bool everythingEnds(double limitSeconds) {
        driver->wait(0.1);
        return playUntil(
            [this] {
                if (state() == SlotState::AutoSpin && !bigWinShown() && !levelUpShown())
                    driver->hold("BottomBar/Spin", 0.6);
                return state() == SlotState::Normal && !endWindowShown() &&
                       !driver->world().findComponent<progression::LevelUpController>();
            },
            limitSeconds);
    }
};

TEST_F(ClassicRounds, LineAndScatterWinsPayAndTheNextSpinWorks) {
    strips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    auto before = profile->Money();
    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(roundsEndInNormal());
    const auto lineWin = machine()->scoreGetThisRound;
    EXPECT_EQ(lineWin, 20 * 32 * classic::BetController::StaticBetPerLine);
    EXPECT_EQ(profile->Money(), before - bet() + lineWin);

    // A lone scatter pays nothing (five pay, with the free spins they win, below).
    strips({{scatter, 2, 3}, {2, 3, 4}, {4, 5, 6}, {5, 6, 7}, {6, 7, 2}});
    before = profile->Money();
    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(roundsEndInNormal());
    EXPECT_EQ(profile->Money(), before - bet() + machine()->scoreGetThisRound);
    EXPECT_EQ(machine()->scoreGetThisRound, 0);
}

// A spin that brings the level up: the view's coins fly to the machine's own coin counter, its
// bonus is paid once, and the next spin works.
TEST_F(ClassicRounds, ALevelUpPaysOnceItsCoinsReachTheCounterAndPlayGoesOn) {
    strips({{scatter, 2, 3}, {2, 3, 4}, {4, 5, 6}, {5, 6, 7}, {6, 7, 2}});
    profile->Experience(profile->LevelupEX() - 0.01f);
    const int level = profile->Level();
    const auto before = profile->Money();
    driver->tap("BottomBar/Spin");
    for (int i = 0; i < 80 && !levelUpShown(); ++i)
        driver->wait(0.25);
    ASSERT_TRUE(levelUpShown());
    EXPECT_EQ(profile->Level(), level + 1);
    const auto bonus = profile->levelUPBonusCoins();
    driver->tap("Holder/View/Collect");
    testsupport::expectCoinsFlyToTheCounter(*driver, "classic");
    ASSERT_TRUE(everythingEnds(20));
    EXPECT_EQ(profile->Money(), before - bet() + machine()->scoreGetThisRound + bonus);

    const auto next = profile->Money();
    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(roundsEndInNormal());
    EXPECT_EQ(profile->Money(), next - bet() + machine()->scoreGetThisRound);
}

// In auto spin the level-up view confirms itself: the bonus is paid once, and auto spin goes on
// after the view.
TEST_F(ClassicRounds, AnAutoSpinLevelUpConfirmsItselfPaysOnceAndAutoSpinGoesOn) {
    strips({{2, 3, 4}, {5, 6, 7}});
    profile->Experience(profile->LevelupEX() - 0.01f);
    const int level = profile->Level();
    const auto before = profile->Money();
    rounds = 0;
    driver->hold("BottomBar/Spin", 0.6);
    for (int i = 0; i < 80 && !levelUpShown(); ++i)
        driver->wait(0.25);
    ASSERT_TRUE(levelUpShown());
    ASSERT_EQ(state(), SlotState::AutoSpin);
    const int spinsSoFar = rounds;
    const auto bonus = profile->levelUPBonusCoins();
    for (int i = 0; i < 60 && levelUpShown(); ++i)
        driver->wait(0.25);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(profile->Level(), level + 1);
    driver->wait(4);
    EXPECT_GT(rounds, spinsSoFar) << "auto spin went on";
    ASSERT_TRUE(everythingEnds(20));
    EXPECT_EQ(profile->Money(), before + bonus - std::int64_t(rounds) * bet()) << "the bonus paid once";
}

TEST_F(ClassicRounds, FreeSpinsRunFromTheirPanelToTheirEndAndPayTheirTotal) {
    strips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}},
           {{cheap}, {cheap}, {cheap}, {2, 3, 4}, {5, 6, 7}});
    // The first tournament starts at the next full minute of the clock.
    auto tournament = machine()->tournamentController;
    ASSERT_TRUE(tournament);
    driver->skip(60);
    driver->wait(2);
    ASSERT_TRUE(tournament->tournamentOnProcess);
    const auto before = profile->Money();
    const auto stake = bet();
    driver->tap("BottomBar/Spin");
    for (int i = 0; i < 80 && !driver->findOrNone("FreeSpinStart/Frame/Start"); ++i)
        driver->wait(0.25);
    ASSERT_TRUE(driver->findOrNone("FreeSpinStart/Frame/Start"));
    EXPECT_EQ(state(), SlotState::prepareToBonus);
    const auto afterTrigger = profile->Money();
    EXPECT_EQ(afterTrigger, before - stake + 50 * stake);
    // The series' total counts toward the tournament once, when the series ends.
    const auto scoreBefore = tournament->realUserGet();
    rounds = 0;
    driver->tap("FreeSpinStart/Frame/Start");
    EXPECT_EQ(state(), SlotState::Bonus);
    ASSERT_TRUE(roundsEndInNormal(300));
    EXPECT_EQ(rounds, 20);
    // Three of the cheapest symbol on all 20 lines, 5 times the bet per line each, at x3.
    const std::int64_t total = 20 * (20 * 5 * classic::BetController::StaticBetPerLine * 3);
    EXPECT_EQ(machine()->BonusGetCoin(), total);
    EXPECT_EQ(profile->Money(), afterTrigger + total);
    EXPECT_EQ(tournament->realUserGet(), scoreBefore + total);

    strips({{2, 3, 4}, {5, 6, 7}});
    driver->tap("BottomBar/Spin");
    ASSERT_TRUE(roundsEndInNormal());
    EXPECT_EQ(profile->Money(), afterTrigger + total - stake);
}

TEST_F(ClassicRounds, AutoSpinThatWinsABonusPlaysItAndResumes) {
    strips({{2, 3, 4}, {5, 6, 7}});
    driver->hold("BottomBar/Spin", 0.6);
    driver->wait(1);
    ASSERT_EQ(state(), SlotState::AutoSpin);
    driver->wait(8);
    strips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}});
    ASSERT_TRUE(playUntil([this] { return state() == SlotState::Bonus; }, 40));
    strips({{2, 3, 4}, {5, 6, 7}});
    ASSERT_TRUE(playUntil([this] { return state() == SlotState::AutoSpin; }, 150));
    const auto before = profile->Money();
    const int seen = rounds;
    driver->wait(10);
    EXPECT_GT(rounds, seen);
    EXPECT_LT(profile->Money(), before);
    driver->hold("BottomBar/Spin", 0.6);
    ASSERT_TRUE(roundsEndInNormal());
}

// Two thousand seeded rounds on the machine's own strips: taps, quick stops, auto spin, bet changes
// and trips to the lobby and back. No engine error, and every round ends.
TEST_F(ClassicRounds, TwoThousandSeededSpinsAllEnd) {
    auto& random = driver->world().random();
    // The classic scene is the slowest to play under the sanitizers: a twentieth there.
    while (rounds < testsupport::longRun(2000, 20)) {
        ASSERT_EQ(engine::Log::errorCount(), 0);
        const int action = random.range(0, 20);
        waitForTheMachine();
        // A bet the coins do not cover opens the out-of-coins panel; the player closes it.
        if (driver->findOrNone("OutOfMoneyView/Frame/Close")) {
            driver->tap("OutOfMoneyView/Frame/Close");
            profile->Money(5'000'000);
            continue;
        }

        if (action == 0) {
            driver->tap("TopBar/Back");
            // An exit offer may come first; the player closes it.
            for (int i = 0; i < 40 && driver->sceneName() != "HomePage"; ++i) {
                if (driver->findOrNone("Close")) driver->tap("Close");
                driver->wait(0.25);
            }
            ASSERT_EQ(driver->sceneName(), "HomePage");
            driver->settleScreen();
            enterMachine();
            continue;
        }
        if (action <= 2) {
            driver->tap(action == 1 ? "BottomBar/BetPlus" : "BottomBar/BetMinus");
            continue;
        }
        if (action == 3) {
            driver->hold("BottomBar/Spin", 0.6);
            driver->wait(random.range(2, 15));
            waitForTheMachine();
            driver->hold("BottomBar/Spin", 0.6);
        } else {
            driver->tap("BottomBar/Spin");
            if (action < 10) {
                driver->wait(0.2);
                if (!driver->findOrNone("OutOfMoneyView/Frame/Close")) driver->tap("BottomBar/Spin");
            }
        }
        ASSERT_TRUE(everythingEnds(400)) << "round " << rounds << " never ended, state " << int(state());
        if (profile->Money() < 100'000) profile->Money(5'000'000);
    }
}

} // namespace
