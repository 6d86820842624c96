/*
 * Carries out the respin decision for each kind of classic machine, through root services that act
 * on the attached slot. A yes marks the slot as respinning, sets how many reels spin and starts
 * them; a no restores the full count of five, clears the respin state and hands control back to
 * the slot's round end. Scene type 9 also steps in when the reels stop, to prolong a chain while
 * new wilds are held. The target reel count is static, shared by every policy, so each chain has
 * to put it back.
 */
#include "classic/respin/respin_action_controller.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/state/slot_state.h"
#include "engine/core/log.h"
#include "frame/mono_singletion.h"

#include <algorithm>

namespace classic {

namespace {

bool inFreeSpins() {
    auto state = SlotState::getInstance();
    return state && state->State() == SlotState::Bonus;
}

// The end of a chain that holds reels as wild: every reel spins again and the round end goes on.
void endWildReelChain(slotMachine& slot) {
    // The target, the respin flag and the reel wilds are all put back before afterSpinStuff, so
    // the rest of the round end sees the chain as finished.
    slotMachine::targetSpinLineNumber = 5;
    slot.reSpinOn = false;
    for (auto& line : slot.Lines)
        line->allLineWild(false);
    slot.afterSpinStuff();
}

} // namespace

void RespinActionController::setRespinFlags(bool allowed) {
    if (!attachedSlot) return;
    attachedSlot->freeSpinInRespin = attachedSlot->respinInFreespin = attachedSlot->respinInRespin = allowed;
}

engine::Ref<RespinActionController> RespinActionController::forSceneType(int sceneType) {
    if (sceneType == 9) return NormalSpinReSpinActionController::Instance();
    if (sceneType == 8) return FreeSpinNormalSpinReSpinActionController::Instance();
    return NoReSpinActionController::Instance();
}

// Scene type 9.

engine::Ref<NormalSpinReSpinActionController> NormalSpinReSpinActionController::Instance() {
    return frame::addRootService<NormalSpinReSpinActionController>();
}

void NormalSpinReSpinActionController::InitPreferences() {
    setRespinFlags(false);
}

void NormalSpinReSpinActionController::enterSlotEvent() {
    if (attachedSlot) attachedSlot->loadLineWildAnimationAsset();
}

void NormalSpinReSpinActionController::handleRespinHappened() {
    auto slot = attachedSlot;
    if (!slot || slot->Lines.empty()) return;
    auto first = slot->Lines.front();
    // Four because only reels 2 to 5 spin again. The first reel starts its endless roll after 0.5
    // seconds and spinPanels follows at 0.6, so it is already rolling when the others start.
    slotMachine::targetSpinLineNumber = 4;
    first->readyForNextRoll = true;
    slot->resetParameterBeforeSpin();
    first->frontEffectOn();
    first->invoke("startInfinityRolling", 0.5f, &Line::startInfinityRolling);
    slot->reSpinOn = true;
    slot->ShowRespinObject();
    for (auto& line : slot->Lines)
        line->backgroundEffectOn();
    slot->invoke("spinPanels", 0.6f, &slotMachine::spinPanels);
}

// During a chain, a newly held wild answers true and keeps it going. Without one the target drops
// to 1, the first reel's front effect ends and its release is scheduled. The next call finds that
// 1, puts the target back to 5 and answers false without holding further wilds.
bool NormalSpinReSpinActionController::breakRespinCalculate() {
    auto slot = attachedSlot;
    if (!slot || !slot->reSpinOn) return false;
    if (slotMachine::targetSpinLineNumber == 1) {
        slotMachine::targetSpinLineNumber = 5;
        return false;
    }
    bool added = false;
    // The call stands left of the || so that it runs for each reel; the other way round, the first
    // new wild would keep later reels from holding theirs.
    for (auto& line : slot->Lines)
        added = line->GenerateWildFloatTile() || added;
    if (added) return true;
    slotMachine::targetSpinLineNumber = 1;
    if (!slot->Lines.empty()) slot->Lines.front()->frontEffectOff();
    run(releaseFirstReel());
    return false;
}

bool NormalSpinReSpinActionController::respinsOnNewHeldWild() const {
    // Uses the same two conditions that breakRespinCalculate tests before it looks for new wilds.
    return attachedSlot && attachedSlot->reSpinOn && slotMachine::targetSpinLineNumber != 1;
}

engine::Routine NormalSpinReSpinActionController::releaseFirstReel() {
    co_await engine::wait(0.75f);
    // The slot is checked again because it may have been detached or replaced during the wait.
    if (attachedSlot && !attachedSlot->Lines.empty()) attachedSlot->Lines.front()->InfinityRolling = false;
}

void NormalSpinReSpinActionController::handleBeforeCalculateEvent() {
    if (attachedSlot) attachedSlot->invoke("spinPanels", 0.5f, &slotMachine::spinPanels);
}

void NormalSpinReSpinActionController::handleNoRespin() {
    auto slot = attachedSlot;
    if (!slot) return;
    slotMachine::targetSpinLineNumber = 5;
    if (!slot->Lines.empty()) {
        slot->Lines.front()->frontEffectOff();
        slot->Lines.front()->InfinityRolling = false;
    }
    slot->reSpinOn = false;
    slot->hideSpecialObject();
    // In free spins the backgrounds stay on: handleEnterFreeSpin lights them and
    // handleExitFreeSpin fades them.
    if (!inFreeSpins())
        for (auto& line : slot->Lines)
            line->backgroundEffectOff();
    slot->afterSpinStuff();
}

void NormalSpinReSpinActionController::handleEnterFreeSpin() {
    if (!attachedSlot) return;
    for (auto& line : attachedSlot->Lines) {
        line->backgroundEffectOn();
        // Wilds held in the base game are dropped, so free spins begin with empty rows and fresh
        // multipliers.
        line->clearFloatItems();
    }
}

void NormalSpinReSpinActionController::handleExitFreeSpin() {
    if (!attachedSlot) return;
    for (auto& line : attachedSlot->Lines)
        line->backgroundEffectOff();
}

// Scene type 8.

engine::Ref<FreeSpinNormalSpinReSpinActionController> FreeSpinNormalSpinReSpinActionController::Instance() {
    return frame::addRootService<FreeSpinNormalSpinReSpinActionController>();
}

void FreeSpinNormalSpinReSpinActionController::InitPreferences() {
    setRespinFlags(true);
}

void FreeSpinNormalSpinReSpinActionController::handleRespinHappened() {
    auto slot = attachedSlot;
    auto decision = AfterSpinController::Instance();
    if (!slot || !decision) return;
    slot->reSpinOn = true;
    const int reels = int(slot->Lines.size());
    if (inFreeSpins()) {
        if (slot->slotResultInfo.isHitFreeSpin)
            if (auto handler = slot->gameHandler)
                handler->MoreFreeSpin(slot->slotResultInfo.freeSpinNumbersOfTime);
        // Reels already wild do not spin: two of them leave 3 to go. At least one always spins,
        // even when all five are wild.
        slotMachine::targetSpinLineNumber = std::max(1, 5 - int(decision->wildIndexList.size()));
        // Only the newly added reels are switched on; earlier ones stay wild until
        // endWildReelChain turns them off.
        for (int reel : decision->newWildIndexList)
            if (reel >= 0 && reel < reels) slot->Lines[std::size_t(reel)]->allLineWild(true);
        slot->ShowWildRespinObject();
    } else {
        const int start = decision->wildStackStartIndex;
        // The reels left of the stack spin, and their number equals its start index: a stack
        // starting at index 4 leaves 4 reels, one starting at 3 leaves 3. A start of 0 still spins
        // one.
        slotMachine::targetSpinLineNumber = std::max(1, start);
        if (start >= 0 && start < reels) slot->Lines[std::size_t(start)]->allLineWild(true);
        slot->ShowWildSteakObject();
    }
    slot->spinPanels();
}

void FreeSpinNormalSpinReSpinActionController::handleNoRespin() {
    auto slot = attachedSlot;
    if (!slot) return;
    endWildReelChain(*slot);
    slot->hideSpecialObject();
}

// Every other scene type.

engine::Ref<NoReSpinActionController> NoReSpinActionController::Instance() {
    return frame::addRootService<NoReSpinActionController>();
}

void NoReSpinActionController::InitPreferences() {
    setRespinFlags(false);
}

void NoReSpinActionController::handleNoRespin() {
    if (auto slot = attachedSlot) endWildReelChain(*slot);
}

void NoReSpinActionController::handleRespinHappened() {
    engine::Log::error("not gonna happened.");
}

} // namespace classic
