// Whole rounds on the real magic paradise scene, with the reels' strips chosen so each spin shows
// what the test needs: line wins, free spins and their cap, auto spin interrupted by a bonus, and
// the mended faults of the round end.
#include "classic/bonus/bonus_handler.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/bonus/free_spin_end_info_view.h"
#include "classic/bonus/spin_behaviour.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/rules/slot_result_handler.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scene_fixture.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "engine/ui/button.h"
#include "progression/tasks/task_center.h"
#include "progression/tasks/task_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace classic {
namespace {

using namespace testing;

class SettleFlow : public ClassicMachine {
protected:
    // Scatters fill the first three reels: five are counted, which wins 20 free spins at x3.
    void scattersInView() { baseStrips({{scatter}, {scatter}, {scatter}, {cheap, 2, 3}, {4, 5, 6}}); }
    // Nothing pays: no line has three alike from the left and no scatter shows.
    void nothingPays() { baseStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {2, 3, 4}}); }

    std::shared_ptr<SpinBehaviour> freeSpins() {
        return std::dynamic_pointer_cast<SpinBehaviour>(handler->bonusHandler()->ActionBehaviour);
    }
    void startFreeSpins() {
        ASSERT_TRUE(playUntil([this] { return startPanelShown(); }, 30)) << "no start panel";
        EXPECT_EQ(state(), SlotState::prepareToBonus);
        handler->startFreeSpinAndDismissFreeSpinStartPanel();
        EXPECT_EQ(state(), SlotState::Bonus);
        EXPECT_FALSE(startPanelShown());
    }
    // Free spins run to their end window (when the total beats the bet), which is collected.
    bool finishFreeSpins(double limitSeconds) {
        const bool ended = playUntil(
            [this] {
                if (auto end = world.find("FreeSpinEnd窗口(Clone)"))
                    end->find("Frame/Collect")->get<engine::Button>()->press();
                return (state() == SlotState::Normal || state() == SlotState::AutoSpin) &&
                       !world.find("FreeSpinEnd窗口(Clone)");
            },
            limitSeconds);
        steps(2);
        return ended;
    }
};

TEST_F(SettleFlow, ALineWinIsCreditedOnceAndTheNextSpinWorks) {
    baseStrips({{best}, {best}, {best}, {2, 3, 4}, {5, 6, 7}});
    const auto before = profile->Money();
    const auto bet = bets->betMoney();
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal(20));
    // Three of the best symbol on every one of the 20 lines, 32 times the bet per line each.
    EXPECT_EQ(machine->slotResultInfo.winLines.size(), 20u);
    EXPECT_EQ(machine->scoreGetThisRound, 20 * 32 * BetController::StaticBetPerLine);
    EXPECT_EQ(profile->Money(), before - bet + machine->scoreGetThisRound);
    // A second pass through the tail pays nothing more.
    machine->AddMoneyToPlayerData();
    EXPECT_EQ(profile->Money(), before - bet + machine->scoreGetThisRound);

    nothingPays();
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal());
    EXPECT_EQ(machine->scoreGetThisRound, 0);
    EXPECT_EQ(profile->Money(), before - 2 * bet + 20 * 32 * BetController::StaticBetPerLine);
}

TEST_F(SettleFlow, FreeSpinsPayTheirMultipliedTotalOnceAtTheEnd) {
    scattersInView();
    freeStrips({{cheap}, {cheap}, {cheap}, {2, 3, 4}, {5, 6, 7}});
    const auto bet = bets->betMoney();
    const auto start = profile->Money();
    machine->spinPanels();
    int rounds = 0;
    Slot3x5FGameEventHandler::Instance()->onGameWillSpin.add([&] { ++rounds; });
    startFreeSpins();
    const auto afterTrigger = profile->Money();
    // The trigger paid its scatters (50 times the total bet for five).
    EXPECT_EQ(afterTrigger, start - bet + 50 * bet);
    EXPECT_EQ(freeSpins()->RepeatTimes(), 20);
    EXPECT_EQ(BonusManager::FreeSpinMultipilier, 3);
    // No coins move while free spins run.
    ASSERT_TRUE(playUntil([&] { return rounds == 10; }, 150));
    EXPECT_EQ(profile->Money(), afterTrigger);
    ASSERT_TRUE(finishFreeSpins(150));
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(state(), SlotState::Normal);
    // Three of the cheapest symbol on all 20 lines, 5 times the bet per line each, at x3.
    const std::int64_t perSpin = 20 * 5 * BetController::StaticBetPerLine * 3;
    EXPECT_EQ(machine->BonusGetCoin(), 20 * perSpin);
    EXPECT_EQ(profile->Money(), afterTrigger + 20 * perSpin);
    EXPECT_EQ(BonusManager::FreeSpinMultipilier, 1);

    nothingPays();
    machine->spinPanels();
    ASSERT_TRUE(playUntilNormal());
    EXPECT_EQ(profile->Money(), afterTrigger + 20 * perSpin - bet);
}

// The end window shows the total as a multiplier wheel at the bonus's end left it, and a wheel of an
// earlier round does not count.
TEST_F(SettleFlow, TheFreeSpinEndShowsTheTotalTimesTheWheelOfThatEnd) {
    scattersInView();
    freeStrips({{cheap}, {cheap}, {cheap}, {2, 3, 4}, {5, 6, 7}});
    commerce::WinMulitipilerBoard::winRatio = 4;
    machine->spinPanels();
    startFreeSpins();
    EXPECT_EQ(commerce::WinMulitipilerBoard::winRatio, 1);
    commerce::WinMulitipilerBoard::winRatio = 2;
    engine::Ref<FreeSpinEndInfoView> end;
    ASSERT_TRUE(playUntil(
        [&] {
            end = world.findComponent<FreeSpinEndInfoView>();
            return bool(end);
        },
        150));
    EXPECT_GT(machine->BonusGetCoin(), 0);
    EXPECT_EQ(end->money(), 2 * machine->BonusGetCoin());
    commerce::WinMulitipilerBoard::winRatio = 1;
    ASSERT_TRUE(finishFreeSpins(30));
}

// Three scatters win 8 free spins, and every free spin wins 5 more; the bonus stops at the
// machine's maximum, and an award already above the maximum is never cut down by a retrigger.
TEST_F(SettleFlow, RetriggersStopAtTheMaximumAndNeverShortenTheBonus) {
    for (int most : {20, 5}) {
        baseStrips({{scatter}, {2, 3, 4}, {5, 6, 7}});
        freeStrips({{scatter}, {2, 3, 4}, {5, 6, 7}});
        tables().MaxFreeSpinNumbersOfTime = most;
        int rounds = 0;
        auto id = Slot3x5FGameEventHandler::Instance()->onGameWillSpin.add([&] { ++rounds; });
        machine->spinPanels();
        rounds = 0;
        startFreeSpins();
        ASSERT_TRUE(finishFreeSpins(300)) << "maximum " << most << ", state " << int(state()) << " after "
                                          << rounds << " of " << freeSpins()->RepeatTimes();
        EXPECT_EQ(rounds, std::max(most, 8)) << "maximum " << most;
        Slot3x5FGameEventHandler::Instance()->onGameWillSpin.remove(id);
    }
}

TEST_F(SettleFlow, AutoSpinGivesWayToAWonBonusAndComesBackAfterIt) {
    nothingPays();
    freeStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {2, 3, 4}});
    handler->ToggleAutoSpinForTime(1024);
    EXPECT_EQ(state(), SlotState::AutoSpin);
    int rounds = 0;
    auto id = Slot3x5FGameEventHandler::Instance()->onGameWillSpin.add([&] { ++rounds; });
    ASSERT_TRUE(playUntil([&] { return rounds == 3; }, 20));
    EXPECT_EQ(state(), SlotState::AutoSpin);
    scattersInView();
    startFreeSpins();
    EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
    // The free spins win nothing, so no end window shows; auto spin resumes all the same.
    nothingPays();
    ASSERT_TRUE(finishFreeSpins(120));
    ASSERT_TRUE(playUntil([&] { return state() == SlotState::AutoSpin; }, 2));
    EXPECT_TRUE(handler->IsGameHandlerAutoSpinning());
    Slot3x5FGameEventHandler::Instance()->onGameWillSpin.remove(id);

    handler->StopAutoSpin(true);
    ASSERT_TRUE(playUntilNormal());
    EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
}

// A bonus won on the last auto-spin round, or settled just before a stop request, is still entered,
// and auto spin does not come back after it.
TEST_F(SettleFlow, ABonusWonAsAutoSpinEndsIsStillEntered) {
    for (bool stopRequest : {false, true}) {
        scattersInView();
        freeStrips({{2, 3, 4}, {5, 6, 7}, {2, 3, 4}, {5, 6, 7}, {2, 3, 4}});
        handler->ToggleAutoSpinForTime(stopRequest ? 1024 : 1);
        if (stopRequest) {
            ASSERT_TRUE(playUntil([this] { return machine->BonusDuringAutoSpin(); }, 30));
            handler->StopAutoSpin(true);
        }
        startFreeSpins();
        nothingPays();
        ASSERT_TRUE(finishFreeSpins(120)) << "stop request " << stopRequest;
        steps(30);
        EXPECT_EQ(state(), SlotState::Normal) << "stop request " << stopRequest;
        EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
    }
}

TEST_F(SettleFlow, TheDelayedLongPressStartsNoAutoSpinOnceARoundHasBegun) {
    nothingPays();
    auto spin = handler->SpinHandler();
    ASSERT_TRUE(spin);
    const auto before = profile->Money();
    machine->spinPanels();
    spin->LongPressOnNormal();
    ASSERT_TRUE(playUntilNormal());
    EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
    EXPECT_EQ(profile->Money(), before - bets->betMoney());
    // From Normal it does start auto spin.
    spin->LongPressOnNormal();
    EXPECT_TRUE(handler->IsGameHandlerAutoSpinning());
    handler->StopAutoSpin(true);
    ASSERT_TRUE(playUntilNormal());
}

// Every paid-spin attempt counts for the "spin" task, a refused one too; a refused spin takes
// nothing and shows the out-of-coins notice.
// A long press while the reels turn queues auto spin for the round's end, once.
TEST_F(SettleFlow, ALongPressDuringARoundStartsAutoSpinWhenItEnds) {
    nothingPays();
    auto spin = handler->SpinHandler();
    machine->spinPanels();
    spin->LongPressOnSpinning();
    spin->LongPressOnSpinning();
    EXPECT_FALSE(handler->IsGameHandlerAutoSpinning());
    ASSERT_TRUE(playUntil([this] { return state() == SlotState::AutoSpin; }, 20));
    EXPECT_TRUE(handler->IsGameHandlerAutoSpinning());
    EXPECT_FALSE(spin->isActivateAuto);
    handler->StopAutoSpin(true);
    ASSERT_TRUE(playUntilNormal());
    // In Normal it does nothing: that is the plain long press's work.
    spin->LongPressOnSpinning();
    EXPECT_FALSE(spin->isActivateAuto);
}

TEST_F(SettleFlow, ARefusedSpinCountsForTheTaskAndTakesNothing) {
    const std::string spinTask = R"(named-events event "[PlayerData]FinishTask:spin")";
    auto count = [&] { return std::ranges::count(journal(), spinTask); };
    profile->Money(bets->betMoney() - 1);
    machine->spinPanels();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(profile->Money(), bets->betMoney() - 1);
    EXPECT_EQ(state(), SlotState::Normal);
    EXPECT_TRUE(world.find("OutOfMoneyView")->activeSelf());

    profile->Money(1'000'000);
    nothingPays();
    machine->spinPanels();
    EXPECT_EQ(count(), 2);
    ASSERT_TRUE(playUntilNormal());
}

// The "spin" task counts every attempt the machine refuses for want of coins, here an auto spin the
// coins no longer cover at any bet. The spin button tests the coins before it asks the machine, so
// a tap short of coins never reaches it and counts nothing.
TEST_F(SettleFlow, ASpinTheMachineRefusesAdvancesATrackedSpinTask) {
    pugi::xml_document list;
    list.load_string("<Task9><taskName>refusedSpins</taskName><conditionID>spin</conditionID>"
                     "<conditionTargetAmount>50</conditionTargetAmount>"
                     "<rewardID>coins</rewardID><rewardAmount>100</rewardAmount></Task9>");
    auto centre = progression::TaskCenter::getInstance();
    auto task = std::make_shared<progression::Task>("Task9", list.first_child());
    centre->dictionary["slotTask9"] = task;
    progression::TaskManager::Instance()->GetTask("slot", "Task9");
    steps(1);

    nothingPays();
    handler->ToggleAutoSpinForTime(1024);
    ASSERT_TRUE(playUntil([this] { return machine->JinRuJieSuan; }));
    const int counted = task->condition.nowAmount;
    EXPECT_GE(counted, 1);
    profile->Money(1);
    ASSERT_TRUE(playUntil([this] { return !handler->IsGameHandlerAutoSpinning(); }, 30));
    ASSERT_TRUE(playUntilNormal());
    EXPECT_EQ(task->condition.nowAmount, counted + 1) << "the refused auto spin counted";
    EXPECT_EQ(profile->Money(), 1);
    EXPECT_EQ(prefs().getInt("refusedSpinsprocess", -1), counted + 1);

    handler->SpinHandler()->TapOnNormal();
    EXPECT_EQ(task->condition.nowAmount, counted + 1);
    EXPECT_EQ(state(), SlotState::Normal);
}

TEST_F(SettleFlow, TheRoundEndAfterAStopRequestReEnablesTheButtons) {
    auto minus = world.find("BetMinus")->get<engine::Button>();
    SlotState::getInstance()->State(SlotState::StopAutoSpin);
    EXPECT_FALSE(minus->interactable());
    machine->FinishSlot();
    EXPECT_EQ(state(), SlotState::Normal);
    EXPECT_TRUE(minus->interactable());
}

TEST_F(SettleFlow, ALevelUpHoldsTheRoundEndUntilItsViewCloses) {
    nothingPays();
    profile->Experience(profile->LevelupEX() - 0.01f);
    const int level = profile->Level();
    machine->spinPanels();
    ASSERT_TRUE(playUntil([this] { return bool(world.findComponent<progression::LevelUpController>()); }));
    EXPECT_EQ(profile->Level(), level + 1);
    steps(120);
    EXPECT_NE(state(), SlotState::Normal);
    world.findComponent<progression::LevelUpController>()->hideUI();
    ASSERT_TRUE(playUntilNormal(10));
}

} // namespace
} // namespace classic
