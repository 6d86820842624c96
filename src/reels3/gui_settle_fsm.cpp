/*
 * Runs one settle as a chain of steps, each of which either calls the next directly or hands it to
 * a waiting hook or view as a continuation. `EnterFrom` clears the last result and starts the
 * chain; `ResultProcess` fills `result`, which the later steps and the controller's credit handler
 * read. A machine with no scene settle manager takes the direct path at every theme hook. The
 * chain ends in `leaveSettle`, whose delayed `exitSettle` reads `destinationState`, so that has to
 * be set by then.
 */
#include "reels3/gui_settle_fsm.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"

#include "commerce/offers/slot_action_controller.h"
#include "frame/player_data.h"
#include "progression/levelup/slot_upgrade_view_controller.h"

#include <algorithm>
#include <memory>

namespace reels3 {

GUISettleFSM::GUISettleFSM(GUISlotMachine& machine)
    : GUIFSM(machine, ProcessState::Settle, "Settle"),
      sceneSettleManager(SettleFSMManager::settleManagerForScene(machine.SlotScene())) {}

// `fromState` is the spin state here, so this looks one link further back. Without a `fromState`
// the settle counts as paid.
bool GUISettleFSM::ShouldAddEx() const {
    return !(fromState && fromState->cameFrom(ProcessState::Bonus));
}

bool GUISettleFSM::HaveBonus() {
    return sceneSettleManager && sceneSettleManager->HaveBonusForResult(result);
}

bool GUISettleFSM::ChangeResultBeforeCalculate() {
    return sceneSettleManager && sceneSettleManager->ChangeResultBeforeCalculate();
}

bool GUISettleFSM::ContinueThisState() {
    return !sceneSettleManager || sceneSettleManager->ShouldContinueThisState();
}

void GUISettleFSM::Tap() {
    hub()->SpinBtnTapAtSettle();
}
void GUISettleFSM::LongTap() {
    hub()->SpinBtnLongPressAtSettle();
}

// The closure holds a raw `this`, so the machine's life flag is tested before `round_` is read.
// Copies of one continuation share `used`, which is set before the step runs, so a call made from
// inside the step does nothing.
std::function<void()> GUISettleFSM::continuation(void (GUISettleFSM::*step)()) {
    std::weak_ptr<bool> alive = slotMachine.lifetime();
    auto used = std::make_shared<bool>(false);
    return [this, step, alive, used, round = round_] {
        auto flag = alive.lock();
        if (!flag || !*flag || *used || round != round_) return;
        *used = true;
        (this->*step)();
    };
}

void GUISettleFSM::EnterFrom(GUIFSM* from) {
    // Raising the round voids the continuations still held from the previous settle.
    ++round_;
    fromState = from;
    hub()->EnterStateEvent(StateTypeString);
    result = GUISlotResult{};
    extraIncome = 0;
    NextStep();
}

void GUISettleFSM::NextStep() {
    if (ContinueThisState() && ChangeResultBeforeCalculate())
        sceneSettleManager->BeforeCalcualteWithAction(continuation(&GUISettleFSM::ResultProcess));
    else
        ResultProcess();
}

void GUISettleFSM::ResultProcess() {
    result = slotMachine.CalculateReward();
    const std::int64_t won = result.rewardMoney + result.scatterWinMoney;
    // `result` is stored before this event because `PlayerMoneyAddBy` reads `Settle().result`
    // while handling it. The credit therefore comes before the celebration and does not wait for
    // it.
    hub()->SlotResultFixedAt(won);
    if (sceneSettleManager) sceneSettleManager->CheckResult(result.raw_outcome_matrix);
    if (won <= 0 || !sceneSettleManager || !sceneSettleManager->ShouldPlayResultAnimation()) {
        afterResultEvent();
        return;
    }
    sceneSettleManager->HandleResultAnimation(won, std::min(result.winLevel, topWinLevel),
                                              continuation(&GUISettleFSM::afterResultEvent));
}

void GUISettleFSM::afterResultEvent() {
    if (sceneSettleManager && sceneSettleManager->DOActionAfterCalculation())
        sceneSettleManager->ActionAfterCalculation(continuation(&GUISettleFSM::updateEx));
    else
        updateEx();
}

void GUISettleFSM::updateEx() {
    if (ShouldAddEx()) {
        auto player = frame::PlayerData::Instance();
        // `back()` below needs a non-empty list.
        if (player->betNumberList.empty()) player->updateBetNumberList();
        const std::int64_t top = player->betNumberList.back();
        const bool canUpgrade = player->upgradeForAddingEX(SlotBetInfo::betPerLine, top);
        player->addEXForTotalBet(SlotBetInfo::betPerLine, top);
        if (canUpgrade) {
            player->updateBetNumberList();
            // The level-up view holds the settle until it has gone; its continuation does nothing
            // once this machine is gone.
            auto& world = slotMachine.world();
            auto& waiting = progression::SlotUpgradeViewController::UpgradeViewWillDisappear(world);
            // Queued before the view is asked for, and taken off again if `Pop` returns false; the
            // settle then goes on directly.
            waiting.push_back(continuation(&GUISettleFSM::prepareToLeaveSettle));
            const bool fromAuto = fromState && fromState->cameFrom(ProcessState::AutoSpin);
            if (progression::SlotUpgradeViewController::Pop(fromAuto, world)) return;
            waiting.pop_back();
        }
    }
    prepareToLeaveSettle();
}

void GUISettleFSM::prepareToLeaveSettle() {
    const std::int64_t won = result.rewardMoney + result.scatterWinMoney + extraIncome;
    const std::int64_t bet = SlotBetInfo::TotalBet();
    auto offers = commerce::SlotActionController::Instance();
    // The offers get whole multiples: a win of 250 at a bet of 100 passes 2. The `bet > 0` test
    // keeps a zero bet out of the division.
    if (offers && bet > 0 && offers->IfSpinWinActionNeedPerfrom(won / bet)) {
        offers->handleAction(0, continuation(&GUISettleFSM::leaveSettle), won);
        return;
    }
    leaveSettle();
}

void GUISettleFSM::leaveSettle() {
    if (HaveBonus())
        sceneSettleManager->HandleHitBonus();
    else if (sceneSettleManager)
        sceneSettleManager->HandleDoNotHitBonus();
    else
        destinationState = fromState ? fromState->fromState : nullptr;
    slotMachine.invoke("exitSettle", leaveDelay, &GUISlotMachine::exitSettle);
}

} // namespace reels3
