/*
 * Runs a series of bonus spins by counting the started ones against a target. A fresh entry resets
 * the count and asks the machine to trigger the first spin after a delay. Each return from a bonus
 * spin raises the count and then either enters the spin state or announces the end of the series.
 */
#include "reels3/gui_bonus_fsm.h"

#include "reels3/gui_slot_machine.h"

namespace reels3 {

GUIBonusFSM::GUIBonusFSM(GUISlotMachine& machine)
    : GUIFSM(machine, ProcessState::Bonus, "Bonus"),
      sceneBonusManager(BonusFSMManager::bonusManagerForScene(machine.SlotScene())) {}

void GUIBonusFSM::Target(int value) {
    target_ = value;
    BonusTargetTimesSetAction.raise(value);
}

void GUIBonusFSM::Process(int value) {
    process_ = value;
    BonusProcessUpdateAction.raise(value);
}

void GUIBonusFSM::StartBonus() {
    Process(process_ + 1);
    managerNextStep();
}

void GUIBonusFSM::EnterFrom(GUIFSM* from) {
    hub()->EnterStateEvent(StateTypeString);
    // Looks two states back from the state just left. If that is this state, a bonus spin has
    // ended and the series goes on; otherwise a new series begins and the state found is kept as
    // its origin, or Normal when there is none.
    GUIFSM* origin = from && from->fromState ? from->fromState->fromState : nullptr;
    if (origin == this) {
        Process(process_ + 1);
        managerNextStep();
        return;
    }
    fromState = origin ? origin : &slotMachine.Normal();
    // Only the started count is reset; the target keeps the value it was given before the entry.
    Process(0);
    PlayEnterBonusAnimation();
}

void GUIBonusFSM::PlayEnterBonusAnimation() {
    if (!BonusTargetTimesSetAction.empty()) Target(target_);
    if (sceneBonusManager) sceneBonusManager->StartBonus();
    hub()->EnterBonusAnimation();
    slotMachine.TriggerBonus(sceneBonusManager ? sceneBonusManager->enterBonusDelayInterval : 0.f);
}

// The base manager's NextStep calls this state's NextStep, so both branches lead to the same
// decision unless a theme steps in.
void GUIBonusFSM::managerNextStep() {
    if (sceneBonusManager)
        sceneBonusManager->NextStep();
    else
        NextStep();
}

void GUIBonusFSM::NextStep() {
    if (ContinueThisState())
        slotMachine.CurrentState(&slotMachine.Spin());
    else
        hub()->NoMoreBonusOrFreeSpin();
}

bool GUIBonusFSM::ContinueThisState() {
    return sceneBonusManager ? sceneBonusManager->CanContinue() : target_ >= process_;
}

void GUIBonusFSM::Tap() {
    hub()->SpinBtnTapAtBonus();
}
void GUIBonusFSM::LongTap() {
    hub()->SpinBtnLongPressAtBonus();
}

} // namespace reels3
