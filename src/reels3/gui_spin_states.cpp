/*
 * Implements what the machine does on entering, leaving and pressing in its idle, auto-spin, spin
 * and interrupt states. Entering records the previous state, raises the enter event and calls
 * NextStep, which may switch state again at once, so these calls can nest. Presses are only
 * forwarded as hub events.
 */
#include "reels3/gui_spin_states.h"

#include "reels3/gui_slot_machine.h"

namespace reels3 {

void GUINormalFSM::EnterFrom(GUIFSM* from) {
    fromState = from;
    hub()->EnterStateEvent(StateTypeString);
    NextStep();
}

void GUINormalFSM::NextStep() {
    if (!prepareToAutoSpin) return;
    // Cleared before the switch; otherwise the next return to idle would start auto spin again.
    prepareToAutoSpin = false;
    slotMachine.CurrentState(&slotMachine.AutoSpin());
}

void GUINormalFSM::LeaveTo(GUIFSM& destination) {
    destination.EnterFrom(this);
    hub()->ExitStateEvent(StateTypeString);
}

void GUINormalFSM::Tap() {
    hub()->SpinBtnTapAtNormal();
}
void GUINormalFSM::LongTap() {
    hub()->SpinBtnLongPressAtNormal();
}

void GUIAutoSpinFSM::EnterFrom(GUIFSM* from) {
    fromState = from;
    hub()->EnterStateEvent(StateTypeString);
    NextStep();
}

void GUIAutoSpinFSM::NextStep() {
    if (ContinueThisState())
        slotMachine.CurrentState(&slotMachine.Spin());
    else
        hub()->CantContinueAutoSpin();
}

// A stop request ends the series once: the flag is set back to true as false is returned.
bool GUIAutoSpinFSM::ContinueThisState() {
    if (slotMachine.OutOfMoney()) return false;
    if (ShouldContinue) return true;
    ShouldContinue = true;
    return false;
}

void GUIAutoSpinFSM::Tap() {
    hub()->SpinBtnTapAtAutoSpin();
}
void GUIAutoSpinFSM::LongTap() {
    hub()->SpinBtnLongPressAtAutoSpin();
}

// Takes the new count rather than adding one. With a target of 3, the values 1 and 2 are just
// stored; 3 resets the count before the event, so listeners already read 0. Only an exact match
// ends the spin.
void GUISpinFSM::SpinProcess(int value) {
    spinProcess_ = value;
    if (spinProcess_ != TargetSpinLineNumber) return;
    spinProcess_ = 0;
    hub()->GameFinishSpin();
}

void GUISpinFSM::EnterFrom(GUIFSM* from) {
    fromState = from;
    hub()->EnterStateEvent(StateTypeString);
    didTapDuringSpin = false;
    NextStep();
}

void GUISpinFSM::NextStep() {
    if (ContinueThisState())
        hub()->GameWillSpin();
    else
        hub()->CantContinueSpin();
}

// Free spins are let through before the coin check, so an empty balance can't block them, and
// GamePrepareSpin is raised for paid spins only.
bool GUISpinFSM::ContinueThisState() {
    if (isFreeSpin()) return true;
    if (slotMachine.OutOfMoney()) return false;
    hub()->GamePrepareSpin();
    return true;
}

void GUISpinFSM::Tap() {
    if (didTapDuringSpin) return;
    didTapDuringSpin = true;
    hub()->SpinBtnTapAtSpin();
}

void GUISpinFSM::LongTap() {
    hub()->SpinBtnLongPressAtSpin();
}

void GUISpinFSM::AfterSpin() {
    slotMachine.invoke("enterSettle", settleDelay, &GUISlotMachine::enterSettle);
}

void GUIInterruptFSM::EnterFrom(GUIFSM* from) {
    slotMachine.world().setTimeScale(0);
    fromState = from;
    NextStep();
}

void GUIInterruptFSM::LeaveTo(GUIFSM& destination) {
    slotMachine.world().setTimeScale(1);
    // Passes the destination its own earlier origin instead of this state, so cameFrom keeps its
    // answer, for example that a spin is a free one.
    destination.EnterFrom(destination.fromState);
}

} // namespace reels3
