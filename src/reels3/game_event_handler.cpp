#include "reels3/game_event_handler.h"

namespace reels3 {

void GameEventHandler::EnterStateEvent(const std::string& value) {
    onEnterState.raise(value);
}

void GameEventHandler::ExitStateEvent(const std::string& value) {
    onExitState.raise(value);
}

void GameEventHandler::BetIndexChangeEvent(int value) {
    onBetIndexChange.raise(value);
}

void GameEventHandler::EnteringAutoSpin() {
    onEnteringAutoSpin.raise();
}

void GameEventHandler::CancelingAutoSpin() {
    onCancelingAutoSpin.raise();
}

void GameEventHandler::SpinButtonTap() {
    onSpinButtonTap.raise();
}

void GameEventHandler::SpinButtonLongTap() {
    onSpinButtonLongTap.raise();
}

void GameEventHandler::SpinBtnTapAtNormal() {
    onSpinBtnTapAtNormal.raise();
}

void GameEventHandler::SpinBtnTapAtSpin() {
    onSpinBtnTapAtSpin.raise();
}

void GameEventHandler::SpinBtnTapAtAutoSpin() {
    onSpinBtnTapAtAutoSpin.raise();
}

void GameEventHandler::SpinBtnTapAtBonus() {
    onSpinBtnTapAtBonus.raise();
}

void GameEventHandler::SpinBtnTapAtSettle() {
    onSpinBtnTapAtSettle.raise();
}

void GameEventHandler::SpinBtnLongPressAtNormal() {
    onSpinBtnLongPressAtNormal.raise();
}

void GameEventHandler::SpinBtnLongPressAtSpin() {
    onSpinBtnLongPressAtSpin.raise();
}

void GameEventHandler::SpinBtnLongPressAtAutoSpin() {
    onSpinBtnLongPressAtAutoSpin.raise();
}

void GameEventHandler::SpinBtnLongPressAtBonus() {
    onSpinBtnLongPressAtBonus.raise();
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

void GameEventHandler::NoMoreBonusOrFreeSpin() {
    onNoMoreBonusOrFreeSpin.raise();
}

void GameEventHandler::GamePrepareSpin() {
    onGamePrepareSpin.raise();
}

void GameEventHandler::GameWillSpin() {
    onGameWillSpin.raise();
}

void GameEventHandler::GameFinishSpin() {
    onGameFinishSpin.raise();
}

void GameEventHandler::SingleLineFinishSpin(int value) {
    onSingleLineFinishSpin.raise(value);
}

void GameEventHandler::SingleLineStopSpring(int value) {
    onSingleLineStopSpring.raise(value);
}

void GameEventHandler::SlotResultFixedAt(std::int64_t value) {
    onSlotResultFixed.raise(value);
}

void GameEventHandler::LineTurnOnAnticipation(int value) {
    onLineTurnOnAnticipation.raise(value);
}

void GameEventHandler::LineTurnOffAnticipation(int value) {
    onLineTurnOffAnticipation.raise(value);
}

void GameEventHandler::WinExtraMoney(std::int64_t value) {
    onWinExtraMoney.raise(value);
}

void GameEventHandler::EnterBonusAnimation() {
    onEnterBonusAnimation.raise();
}

} // namespace reels3
