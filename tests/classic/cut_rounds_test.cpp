// Rounds of the real magic paradise scene cut short by a kill at the moment their coins are decided
// and not yet paid: the next launch pays exactly what the round owed, and a round played to its end
// leaves nothing owed behind.
#include "classic/bonus/spin_behaviour.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/round_debts.h"
#include "classic/rules/classic_round.h"
#include "classic/scene/slot_result_animation_controller.h"
#include "classic_scene_fixture.h"
#include "classic_scenes/gamble/double_up_handler.h"
#include "frame/owed_coins.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace classic {
namespace {

using namespace testing;

class CutRound : public ClassicMachine {
protected:
    void SetUp() override {
        ClassicMachine::SetUp();
        registerBonusSettlers();
    }

    // What a kill leaves is what the last step committed; the next launch opens it and pays what is
    // owed before the lobby. Nothing of the cut run may act after this.
    std::int64_t killAndRelaunch() {
        services->preferences = platform::Preferences::openInFolder(folder.path()).value();
        return frame::payUnfinishedRounds(world.random());
    }
    bool nothingOwed() { return prefs().keysStartingWith("owed.").empty(); }
    // Spins, and stops a few frames later while the reels still roll.
    void spinToTheRoll() {
        machine->spinPanels();
        steps(10);
        ASSERT_TRUE(machine->Lines.back()->Rolling());
    }
};

TEST_F(CutRound, AWinPlayedToItsEndLeavesNothingOwed) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal(20));
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + 20 * 32 * BetController::StaticBetPerLine);
    EXPECT_TRUE(nothingOwed());
}

// The win popup counts a win that is credited only when it ends: a kill while it counts loses nothing.
TEST_F(CutRound, ALineWinCutWhileItsPopupCountsIsPaidAtTheNextLaunch) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return machine->didStartResultAnimation; }, 10));
    steps(30);
    ASSERT_FALSE(machine->didAddMoney) << "the popup has not finished";
    const std::int64_t win = 20 * 32 * BetController::StaticBetPerLine;
    EXPECT_EQ(killAndRelaunch(), win);
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + win);
    EXPECT_TRUE(nothingOwed());
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0) << "paid once";
}

// The reels draw their stops as they start and roll for about two seconds: a kill while they roll pays
// the spin's win, and plays out the free spins it won, at the next launch.
TEST_F(CutRound, ALineWinCutWhileTheReelsRollIsPaidAtTheNextLaunch) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    spinToTheRoll();
    EXPECT_EQ(profile->Money(), before - bets->betMoney());
    const std::int64_t win = 20 * 32 * BetController::StaticBetPerLine;
    EXPECT_EQ(killAndRelaunch(), win);
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + win);
    EXPECT_TRUE(nothingOwed());
}

TEST_F(CutRound, AFreeSpinWinCutWhileTheReelsRollPlaysTheBonusOutAtTheNextLaunch) {
    baseStrips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}});
    freeStrips({{cheap}, {cheap}, {cheap}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    spinToTheRoll();
    const auto held = readHeldBonus(frame::OwedCoins(freeSpinsRound).heldFeature());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bonus, (FreeSpinBonus{20, 0, 3, {}}));
    const auto scatterWin = frame::OwedCoins(lineWinRound).amount();
    auto random = world.random();
    auto own = readMachineTables("magic paradise", held->set);
    ASSERT_TRUE(own);
    const auto rest =
        playRestOfFreeSpins(own->tables, own->set, held->bonus, 20, BetController::StaticBetPerLine, random);
    EXPECT_GT(rest, 0);
    EXPECT_EQ(killAndRelaunch(), scatterWin + rest);
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + scatterWin + rest);
    EXPECT_TRUE(nothingOwed());
}

// The way back mid-round: the machine pays what the round decided as it goes, once, and leaves
// nothing for the next launch.
TEST_F(CutRound, LeavingAMachineWhileItsReelsRollPaysTheSpinAsTheMachineGoes) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    spinToTheRoll();
    machine->node()->destroy();
    steps(1);
    EXPECT_EQ(profile->Money(), before - bets->betMoney() + 20 * 32 * BetController::StaticBetPerLine);
    EXPECT_TRUE(nothingOwed());
    EXPECT_EQ(frame::payUnfinishedRounds(world.random()), 0);
}

// On the held-wild machine a paid spin that wins free spins and starts a respin ends its round with the
// respin's result, which wins none here: the uncut round pays no free spins, so a cut while its reels
// roll holds none either.
class CutHeldWildRound : public CutRound {
protected:
    CutHeldWildRound() { sceneTypeToPlay = 9; }
};

TEST_F(CutHeldWildRound, FreeSpinsARespinDropsAreNotHeldFromTheDraw) {
    baseStrips({{scatter, 2, 3}, {scatter, wild, 4}, {scatter, wild, 5}, {wild, 5, 6}, {wild, 6, 7}});
    respinStrips({{2, 3, 4}, {5, 6, 7}});
    spinToTheRoll();
    EXPECT_FALSE(frame::OwedCoins(freeSpinsRound).holdsFeature());

    ASSERT_TRUE(playUntil([&] { return machine->reSpinOn; }, 20)) << "the spin starts a respin";
    EXPECT_FALSE(frame::OwedCoins(freeSpinsRound).holdsFeature());
    ASSERT_TRUE(playUntilNormal(40)) << "the uncut round drops the free spins";
    EXPECT_TRUE(nothingOwed());
}

// Free spins cut at 2 of 20: the two spins' total is paid, and the 18 left are played out by the
// machine's rules at the bet and multiplier of the bonus.
TEST_F(CutRound, FreeSpinsCutMidBonusPayTheirTotalAndPlayOutTheSpinsLeft) {
    baseStrips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}});
    freeStrips({{cheap}, {cheap}, {cheap}, {2, 3, 4}, {5, 6, 7}});
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return startPanelShown(); }, 30));
    // Won and not yet started: all 20 spins are held already.
    auto held = readHeldBonus(frame::OwedCoins(freeSpinsRound).heldFeature());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bonus.repeatTimes, 20);
    EXPECT_EQ(held->bonus.played, 0);
    handler->startFreeSpinAndDismissFreeSpinStartPanel();

    const auto coins = profile->Money();
    const std::int64_t perSpin = 20 * 5 * BetController::StaticBetPerLine * 3;
    frame::OwedCoins debt(freeSpinsRound);
    // Cut as the second spin is scored: its win is owed in that step, nothing is credited.
    ASSERT_TRUE(playUntil([&] { return debt.amount() == 2 * perSpin; }, 60));
    EXPECT_EQ(profile->Money(), coins);
    held = readHeldBonus(debt.heldFeature());
    ASSERT_TRUE(held);
    const auto symbols = SymbolManager::Instance();
    EXPECT_EQ(*held, (HeldBonus{"magic paradise", symbols->selectedSetIndex, 20,
                                BetController::StaticBetPerLine, FreeSpinBonus{20, 2, 3, {}}}));

    // The launch plays the 18 spins on the machine's own tables from the world's generator.
    auto random = world.random();
    auto own = readMachineTables("magic paradise", held->set);
    ASSERT_TRUE(own);
    const auto rest =
        playRestOfFreeSpins(own->tables, own->set, held->bonus, 20, BetController::StaticBetPerLine, random);
    EXPECT_EQ(killAndRelaunch(), 2 * perSpin + rest);
    EXPECT_EQ(profile->Money(), coins + 2 * perSpin + rest);
    EXPECT_TRUE(nothingOwed());
}

TEST_F(CutRound, FreeSpinsPlayedToTheirEndLeaveNothingOwed) {
    baseStrips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}});
    freeStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {2, 3, 4}});
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return startPanelShown(); }, 30));
    handler->startFreeSpinAndDismissFreeSpinStartPanel();
    ASSERT_TRUE(playUntil([this] { return state() == SlotState::Normal; }, 200));
    EXPECT_TRUE(nothingOwed());
}

// A player who leaves a machine mid-round (the way back during free spins or a popup) is paid what the
// round owed, its spins left played out, as the machine goes; a held bonus that does not read plays
// nothing, and the coins owed are paid all the same.
TEST_F(CutRound, WhatARoundLeftBehindOwesIsPaidAsItsMachineGoes) {
    const auto own = readMachineTables("magic paradise", 0);
    ASSERT_TRUE(own);
    const HeldBonus held{"magic paradise", 0, 20, 50, FreeSpinBonus{8, 6, 2, {}}};
    for (bool damaged : {false, true}) {
        frame::OwedCoins(lineWinRound).owe(500);
        frame::OwedCoins bonus(freeSpinsRound);
        bonus.add(300);
        bonus.holdFeature(damaged ? std::string("{\"machine\": 3}") : heldBonusText(held));
        auto random = world.random();
        const auto rest =
            damaged ? 0 : playRestOfFreeSpins(own->tables, own->set, held.bonus, 20, 50, random);
        const auto coins = profile->Money();
        EXPECT_EQ(payRoundsLeftBehind(world.random()), 800 + rest) << damaged;
        EXPECT_EQ(profile->Money(), coins + 800 + rest) << damaged;
        EXPECT_TRUE(nothingOwed());
    }
    EXPECT_EQ(readHeldBonus(heldBonusText(held)), held);
}

// A held state past any machine's limits is damaged and reads as none, so it never plays a payout
// that 64 bits cannot hold.
TEST_F(CutRound, AHeldBonusPastAnyMachinesLimitsDoesNotRead) {
    const HeldBonus sound{"magic paradise", 0, 20, 50, FreeSpinBonus{8, 6, 2, {}}};
    ASSERT_TRUE(readHeldBonus(heldBonusText(sound)));
    for (auto damage : std::vector<std::function<void(HeldBonus&)>>{
             [](HeldBonus& h) { h.betPerLine = 1'000'000'000'000; },
             [](HeldBonus& h) { h.bonus.repeatTimes = 100'000; },
             [](HeldBonus& h) { h.bonus.played = 9; },
             [](HeldBonus& h) { h.bonus.multiplier = 1'000'000; },
             [](HeldBonus& h) { h.lines = 500; },
             [](HeldBonus& h) { h.set = 1 << 30; },
             [](HeldBonus& h) {
                 h.bonus.held = SymbolGrid(3, 5);
                 h.bonus.held.at(1, 2) = -7;
             },
             [](HeldBonus& h) { h.bonus.wildReels = {5}; },
             [](HeldBonus& h) {
                 h.bonus.wildReels = {1, 1};
             },
             [](HeldBonus& h) {
                 h.bonus.wildReels = {0, 1, 2, 3, 4};
             },
         }) {
        auto held = sound;
        damage(held);
        EXPECT_FALSE(readHeldBonus(heldBonusText(held))) << heldBonusText(held);
    }
    // A pick bonus's board reads back as it was written, and one that no screen could fill is damaged.
    const HeldBonus picks{"pirate", 1, 20, 50, {}, 2, {3, {0, 1, 0}, {1234.5f, 1.5f, 0.25f}, {2, 0}}};
    ASSERT_EQ(readHeldBonus(heldBonusText(picks)), picks);
    for (auto damage : std::vector<std::function<void(PickBoard&)>>{
             [](PickBoard& b) {
                 b.opened = {0, 0};
             },
             [](PickBoard& b) { b.opened = {3}; },
             [](PickBoard& b) {
                 b.opened = {0, 1, 2, 1};
             },
             [](PickBoard& b) { b.picks = 0; },
             [](PickBoard& b) { b.picks = 4; },
             [](PickBoard& b) { b.kinds[1] = 2; },
             [](PickBoard& b) { b.rewards[0] = -1; },
             [](PickBoard& b) { b.rewards[1] = 1e6f; },
             [](PickBoard& b) { b.rewards[0] = 1e30f; },
         }) {
        auto held = picks;
        damage(held.board);
        EXPECT_FALSE(readHeldBonus(heldBonusText(held))) << heldBonusText(held);
    }
}

// The gamble's stake has left the coins while the screen is open; a kill then, before a guess, after
// a won one or after a lost one, pays the stake as it stands.
// The way back with the gamble open: the machine going pays nothing of the stake, the gamble pays it
// once as it stands, and the next launch finds nothing owed.
TEST_F(CutRound, LeavingAMachineWithTheGambleOpenPaysItsStakeOnce) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal(20));
    const auto coins = profile->Money();
    const auto stake = machine->scoreGetThisRound;
    ASSERT_GT(stake, 0);
    machine->showDoubleMoneyUI();
    auto gamble = world.findComponent<DoubleUpHandler>();
    ASSERT_TRUE(gamble);
    steps(2);
    gamble->MoneyMultiples(2);
    steps(1);
    // The scene goes: the machine and the gamble end in the same step.
    machine->node()->destroy();
    gamble->node()->destroy();
    steps(1);
    EXPECT_EQ(profile->Money(), coins + stake);
    EXPECT_TRUE(nothingOwed());
    EXPECT_EQ(killAndRelaunch(), 0);
}

TEST_F(CutRound, TheGamblesStakeCutByAKillIsPaidAsItStands) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    struct Case {
        int factor; // 1: no guess yet
        int paid;   // in stakes
    };
    for (auto [factor, paid] : {Case{1, 1}, Case{2, 2}, Case{0, 0}}) {
        machine->spinPanels();
        ASSERT_TRUE(playUntilNormal(20));
        const auto coins = profile->Money();
        const auto stake = machine->scoreGetThisRound;
        machine->showDoubleMoneyUI();
        auto gamble = world.findComponent<DoubleUpHandler>();
        ASSERT_TRUE(gamble);
        steps(2);
        EXPECT_EQ(profile->Money(), coins - stake);
        if (factor != 1) gamble->MoneyMultiples(factor);
        steps(1);
        EXPECT_EQ(killAndRelaunch(), paid * stake) << factor;
        EXPECT_EQ(profile->Money(), coins - stake + paid * stake) << factor;
        EXPECT_TRUE(nothingOwed());
        // The cut run goes on here only so that the next case has a machine to play.
        gamble->leaveDoubleUpPanel();
        steps(2);
    }
}

} // namespace
} // namespace classic
