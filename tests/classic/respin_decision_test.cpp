// The respin decision of the two respin machines, on a controller whose result is written by hand.
#include "classic/bonus/spin_behaviour.h"
#include "classic/respin/after_spin_controller.h"
#include "classic_scene_fixture.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

using namespace testing;

class RespinDecision : public ClassicMachine {
protected:
    AfterSpinController& decision() { return *AfterSpinController::Instance(); }
    void sceneType(int type) { frame::UISwitchManager::Instance()->sceneType = type; }

    // A base-game round of scene type 8 whose fifth reel shows these symbols and which won or not.
    bool baseRound(std::array<int, 3> fifthReel, std::int64_t win) {
        SlotResult result;
        result.IntResult = SymbolGrid(3, 5, cheap);
        for (int row = 0; row < 3; ++row)
            result.IntResult.at(row, 4) = fifthReel[std::size_t(row)];
        result.rewardMoney = win;
        machine->slotResultInfo = result;
        return decision().HaveReSpin(*machine);
    }
    bool freeSpinRound(std::vector<int> winningWildReels, std::int64_t win) {
        machine->slotResultInfo.winWildIndex = std::move(winningWildReels);
        machine->slotResultInfo.rewardMoney = win;
        return decision().HaveReSpin(*machine);
    }
};

// The wild stack grows one reel leftwards per winning respin: at most four respins per trigger,
// and a respin without a win ends the chain.
TEST_F(RespinDecision, TheBaseGameWildStackGrowsWhileTheRespinsWin) {
    sceneType(8);
    machine->respinInRespin = true;
    EXPECT_FALSE(baseRound({wild, wild, cheap}, 500));
    EXPECT_EQ(decision().wildStackStartIndex, 5);
    EXPECT_TRUE(baseRound({wild, 10, 11}, 0));
    EXPECT_EQ(decision().wildStackStartIndex, 4);
    for (int next : {3, 2, 1}) {
        EXPECT_TRUE(baseRound({cheap, cheap, cheap}, 10));
        EXPECT_EQ(decision().wildStackStartIndex, next);
    }
    EXPECT_FALSE(baseRound({cheap, cheap, cheap}, 10));
    EXPECT_EQ(decision().wildStackStartIndex, 5);

    EXPECT_TRUE(baseRound({wild, wild, wild}, 0));
    EXPECT_FALSE(baseRound({cheap, cheap, cheap}, 0));
    EXPECT_EQ(decision().wildStackStartIndex, 5);
}

TEST_F(RespinDecision, TheHeldWildMachineRespinsOnlyWithWildsOnReelsTwoToFive) {
    sceneType(9);
    machine->slotResultInfo.wildIndex = {1, 2, 3};
    EXPECT_FALSE(decision().HaveReSpin(*machine));
    machine->slotResultInfo.wildIndex = {4, 1, 3, 2};
    EXPECT_TRUE(decision().HaveReSpin(*machine));
    // Once a respin runs, it never leads to another.
    machine->reSpinOn = true;
    EXPECT_FALSE(decision().HaveReSpin(*machine));
    machine->reSpinOn = false;
    // Never in free spins.
    SlotState::getInstance()->State(SlotState::Bonus);
    EXPECT_FALSE(decision().HaveReSpin(*machine));
    SlotState::getInstance()->State(SlotState::Normal);
}

// In free spins each respin must bring a new winning wild reel; a chain that would hold all five
// reels has nothing left to spin and ends.
TEST_F(RespinDecision, FreeSpinWildReelsGrowUntilNoneIsNewOrAllWouldBeHeld) {
    sceneType(8);
    machine->respinInFreespin = machine->respinInRespin = true;
    SlotState::getInstance()->State(SlotState::Bonus);
    EXPECT_TRUE(freeSpinRound({0, 2}, 100));
    EXPECT_EQ(decision().newWildIndexList, (std::vector<int>{0, 2}));
    EXPECT_TRUE(freeSpinRound({2, 3}, 100));
    EXPECT_EQ(decision().wildIndexList, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(decision().newWildIndexList, (std::vector<int>{3}));
    EXPECT_TRUE(freeSpinRound({1}, 100));
    EXPECT_FALSE(freeSpinRound({4}, 100));
    EXPECT_TRUE(decision().wildIndexList.empty());
    EXPECT_TRUE(decision().newWildIndexList.empty());

    EXPECT_TRUE(freeSpinRound({1}, 100));
    EXPECT_FALSE(freeSpinRound({1}, 100));
    EXPECT_TRUE(decision().wildIndexList.empty());
    EXPECT_TRUE(freeSpinRound({1}, 100));
    EXPECT_FALSE(freeSpinRound({3}, 0));
    EXPECT_TRUE(decision().wildIndexList.empty());
    SlotState::getInstance()->State(SlotState::Normal);
}

// Whatever a machine left behind mid-respin or mid-auto-spin, the next one starts clean.
TEST_F(RespinDecision, AMachineStartsWithNoRespinLeftFromTheLastOne) {
    slotMachine::targetSpinLineNumber = 1;
    decision().wildStackStartIndex = 2;
    decision().wildIndexList = {1, 2};
    decision().newWildIndexList = {2};
    SpinBehaviour::autoSpinPlusBonus = 1;
    registerSlotsNewStyle(world);
    world.loadSceneNow(classicSceneName);
    steps(3);
    EXPECT_EQ(slotMachine::targetSpinLineNumber, 5);
    EXPECT_EQ(decision().wildStackStartIndex, 5);
    EXPECT_TRUE(decision().wildIndexList.empty());
    EXPECT_TRUE(decision().newWildIndexList.empty());
    EXPECT_EQ(SpinBehaviour::autoSpinPlusBonus, 0);
}

} // namespace
} // namespace classic
