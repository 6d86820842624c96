/*
 * Gives the machine's classes one raising method per event. Nothing is stored or tested here, so a
 * repeated call raises the event again.
 */
#include "reels3/game_event_handler.h"

namespace reels3 {

void GameEventHandler::EnterStateEvent(const std::string& value) {
    onEnterState.raise(value);
}

void GameEventHandler::ExitStateEvent(const std::string& value) {
    onExitState.raise(value);
}

void GameEventHandler::SpinBtnTapAtSettle() {
    onSpinBtnTapAtSettle.raise();
}

void GameEventHandler::SpinBtnLongPressAtSettle() {
    onSpinBtnLongPressAtSettle.raise();
}

void GameEventHandler::CantContinueSpin() {
    onCantContinueSpin.raise();
}

void GameEventHandler::CantContinueAutoSpin() {
    onCantContinueAutoSpin.raise();
}

// The bonus state calls this from its NextStep when ContinueThisState is false.
void GameEventHandler::NoMoreBonusOrFreeSpin() {
    onNoMoreBonusOrFreeSpin.raise();
}

// The bottom bar shows this value in place of its previous win, not on top of it.
void GameEventHandler::SlotResultFixedAt(std::int64_t value) {
    onSlotResultFixed.raise(value);
}

void GameEventHandler::EnterBonusAnimation() {
    onEnterBonusAnimation.raise();
}

} // namespace reels3
