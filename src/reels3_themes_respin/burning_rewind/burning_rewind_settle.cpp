/*
 * Runs a chain of rewinds from the win that starts it to the lost draw or failed result that ends
 * it. The settle manager raises wildX and reports the bonus; the bonus draws the next rewind at
 * that level, turns the reels round and leaves the line controller to repaint the symbols already
 * on them. wildX and RewindOn are the state the classes share, and ExitBonus clears both. The
 * chain is also kept in the coins' record under rewindsRound, which is updated at the draws and
 * not when the animations end.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_settle.h"

#include "reels3_themes_respin/burning_rewind/burning_rewind_animation.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"
#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3/slot_line_view.h"

#include "frame/owed_coins.h"

namespace reels3::burning_rewind {

// Asking changes the chain, so this must run once for a result. An empty list, which a chain
// already at level 4 also gives, drops the level to 0. Otherwise the level goes up by one before
// the rewind is drawn: a first win makes it 1, and a win at level 3 makes it 4.
bool BurningRewindSettleFSMManager::HaveBonusForResult(const GUISlotResult& result) {
    auto table = BurningRewindSymbolEntityManager::Instance();
    wildSymbolIdx = table ? rewindReels(table->symbols, result.raw_outcome_matrix, result.rewardMoney, wildX)
                          : std::vector<int>{};
    if (wildSymbolIdx.empty()) {
        wildX = 0;
        return false;
    }
    ++wildX;
    return true;
}

void BurningRewindSettleFSMManager::HandleHitBonus() {
    grantRespin();
}

// Counts on wildX as it stands before HaveBonusForResult raises it for this result, hence the
// level wildX + 1: outside a chain wildX is 0 and the record says level 1. Called after the raise,
// it would record one level too many.
void BurningRewindSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto table = BurningRewindSymbolEntityManager::Instance();
    frame::OwedCoins chain(rewindsRound);
    if (!table || rewindReels(table->symbols, drawn.raw_outcome_matrix, drawn.rewardMoney, wildX).empty()) {
        chain.releaseFeature();
        return;
    }
    auto held = heldFromRunningMachine(drawn.raw_outcome_matrix);
    // The chances, the threshold and the divisor travel in the record, since settleHeldRewinds is
    // given only the text. "drawn" stays false until the bonus has made its draw.
    held.rest = {{"level", wildX + 1},
                 {"drawn", false},
                 {"chances", table->selectedRewindProbability},
                 {"reduceFrom", table->rewind.reduce_rewind_probability_when_win_GE_than},
                 {"reduceBy", table->rewind.reduce_rewind_probability_by}};
    chain.holdFeature(heldRespinsText(held));
}

// Static, so that CalculatePossibility can end the held chain even when there is no settle
// manager. A record that does not read is let go as well, because there is nothing to mark.
void BurningRewindSettleFSMManager::holdRewindDrawn(bool rewinds) {
    frame::OwedCoins chain(rewindsRound);
    auto held = readHeldRespins(chain.heldFeature());
    if (!rewinds || !held) {
        chain.releaseFeature();
        return;
    }
    held->rest["drawn"] = true;
    chain.holdFeature(heldRespinsText(*held));
}

void BurningRewindBonusFSMManager::onStart() {
    enterBonusDelayInterval = enterDelay;
    LoadBonusEvent();
}

void BurningRewindBonusFSMManager::onDestroy() {
    // The handler comes off the hub before the base class tears down, so the hub keeps no call to
    // a destroyed manager.
    UnloadEvent();
    SceneRoleFactory<BurningRewindBonusFSMManager, BonusFSMManager>::onDestroy();
}

void BurningRewindBonusFSMManager::LoadBonusEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.add(this, &BurningRewindBonusFSMManager::ExitBonus);
}

void BurningRewindBonusFSMManager::UnloadEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.remove(this, &BurningRewindBonusFSMManager::ExitBonus);
}

void BurningRewindBonusFSMManager::StartBonus() {
    // From here until ExitBonus the line controller repaints the old symbols instead of asking its
    // base class for new ones.
    RewindOn = true;
    if (auto animation = BurningRewindAnimation::Instance()) {
        animation->ShowRewindTipObject();
        animation->PlayFlameAnimation();
    }
}

void BurningRewindBonusFSMManager::NextStep() {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return;
    auto& bonus = machine->Bonus();
    if (bonus.Target() < bonus.Process()) {
        // The last rewind did not raise the level: the chain is over.
        ifCanContinue = false;
        ExitBonus();
        TriggerBonusFSMNextStep();
        return;
    }
    // The draw is made and recorded before anything is shown; it then picks the voice fade and the
    // wait before the machine moves on, 1.5 seconds for a rewind and 1.25 for a stop.
    CalculatePossibility();
    auto animation = BurningRewindAnimation::Instance();
    if (animation) animation->SymbolShakingAnimation();
    if (ifCanContinue) {
        if (animation) animation->PlayRewindVoice(rewindVoiceFade);
        invoke("TriggerBonusFSMNextStep", rewindDelay,
               &BurningRewindBonusFSMManager::TriggerBonusFSMNextStep);
    } else {
        if (animation) animation->PlayRewindVoice(stopVoiceFade);
        // ExitBonus is queued ahead of the step, the same order as in the branch above, where the
        // level and RewindOn are cleared before the machine moves on.
        invoke("ExitBonus", stopDelay, &BurningRewindBonusFSMManager::ExitBonus);
        invoke("TriggerBonusFSMNextStep", stopDelay, &BurningRewindBonusFSMManager::TriggerBonusFSMNextStep);
    }
}

void BurningRewindBonusFSMManager::CalculatePossibility() {
    auto machine = GUISlotMachine::Instance();
    auto table = BurningRewindSymbolEntityManager::Instance();
    auto settle = BurningRewindSettleFSMManager::Instance();
    // A missing role, or a bonus already past its target, counts as a lost draw without using a
    // random number.
    if (!machine || !table || !settle || machine->Bonus().Target() < machine->Bonus().Process()) {
        ifCanContinue = false;
        BurningRewindSettleFSMManager::holdRewindDrawn(false);
        return;
    }
    // The result that won this rewind has already raised wildX, so the first rewind of a chain is
    // drawn at level 1, with the first chance of the list.
    const float chance = rewindProbability(table->selectedRewindProbability, table->rewind, settle->wildX,
                                           machine->Settle().result.winRatio);
    ifCanContinue = drawRewind(chance, world().random());
    BurningRewindSettleFSMManager::holdRewindDrawn(ifCanContinue);
}

void BurningRewindBonusFSMManager::TriggerBonusFSMNextStep() {
    if (auto machine = GUISlotMachine::Instance()) machine->Bonus().NextStep();
}

// Acts on the draw that NextStep made and never draws again, so the reels turn back exactly when
// the held chain was marked as drawn.
bool BurningRewindBonusFSMManager::CanContinue() {
    if (!ifCanContinue) return false;
    if (auto animation = BurningRewindAnimation::Instance()) {
        animation->PlayGlowingAnimation();
        animation->invoke("PlayJetOutFireAnimation", jetDelay,
                          &BurningRewindAnimation::PlayJetOutFireAnimation);
        animation->PlayWildBlowUpAnimation();
    }
    LineSpinReverse();
    return true;
}

// Also bound to onNoMoreBonusOrFreeSpin, so it can run again after the chain has ended; wildX and
// RewindOn then just get their resting values once more.
void BurningRewindBonusFSMManager::ExitBonus() {
    LineSpinNormal();
    if (auto animation = BurningRewindAnimation::Instance()) {
        animation->HideRewindTipObject();
        animation->StopFlameAnimation();
    }
    if (auto settle = BurningRewindSettleFSMManager::Instance()) settle->wildX = 0;
    RewindOn = false;
}

void BurningRewindBonusFSMManager::LineSpinReverse() {
    if (auto machine = GUISlotMachine::Instance())
        for (auto& line : machine->AllLines)
            if (line && line->viewController) line->viewController->reverseSpin();
}

void BurningRewindBonusFSMManager::LineSpinNormal() {
    if (auto machine = GUISlotMachine::Instance())
        for (auto& line : machine->AllLines)
            if (line && line->viewController) line->viewController->normalSpin();
}

void BurningRewindLineResultController::DecideNextSpinResult(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    auto bonus = BurningRewindBonusFSMManager::Instance();
    if (!bonus || !bonus->RewindOn) {
        SlotMachineLineSpinResultController::DecideNextSpinResult(lines);
        return;
    }
    auto table = BurningRewindSymbolEntityManager::Instance();
    auto settle = BurningRewindSettleFSMManager::Instance();
    if (!table || !settle) return;
    for (auto& line : lines) {
        if (!line) continue;
        // Both lists follow the same rule, so they stay in step. At level 2 a plain wild with id 1
        // becomes 2, which is itself a plain wild, so the next rewind can turn it into 3.
        for (auto& id : line->physicLineResult)
            id = rewoundSymbol(table->symbols, id, settle->wildX);
        for (auto& id : line->OutCome)
            id = rewoundSymbol(table->symbols, id, settle->wildX);
    }
}

void BurningRewindLineResultController::DecideNextSpinDuration(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    auto bonus = BurningRewindBonusFSMManager::Instance();
    if (!bonus || !bonus->RewindOn) SlotMachineLineSpinResultController::DecideNextSpinDuration(lines);
}

void BurningRewindLineResultController::TriggerSlotLineToSpin(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SlotMachineLineSpinResultController::TriggerSlotLineToSpin(lines);
}

} // namespace reels3::burning_rewind
