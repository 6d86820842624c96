#pragma once

#include "classic/rules/slot_result.h"
#include "engine/core/event.h"
#include "frame/mono_singletion.h"

#include <cstdint>
#include <string>

namespace classic {

// The classic machine's hub of spin moments, one for the whole run on the root node. Scene parts
// (tips bars, payline displays, scene looks) subscribe when they start and unsubscribe when they are
// destroyed; the controller, the reels and the state raise. Coin amounts travel as 64-bit numbers.
class Slot3x5FGameEventHandler : public frame::MonoSingletion<Slot3x5FGameEventHandler> {
public:
    // A won line is shown: its number counted from 1 and its win.
    engine::Event<int, std::int64_t> onChangeWinLine;
    engine::Event<const SlotResult&> onSpinResultCreated;
    engine::Event<const std::string&> onEnterState;
    engine::Event<const std::string&> onExitState;
    engine::Event<int> onBetIndexChange;
    engine::Event<> onEnteringAutoSpin;
    engine::Event<> onCancelingAutoSpin;
    engine::Event<> onSpinButtonTap;
    engine::Event<> onSpinButtonLongTap;
    engine::Event<> onSpinBtnTapAtNormal;
    engine::Event<> onSpinBtnTapAtSpin;
    engine::Event<> onSpinBtnTapAtAutoSpin;
    engine::Event<> onSpinBtnTapAtBonus;
    engine::Event<> onSpinBtnLongPressAtNormal;
    engine::Event<> onSpinBtnLongPressAtSpin;
    engine::Event<> onSpinBtnLongPressAtAutoSpin;
    engine::Event<> onSpinBtnLongPressAtBonus;
    engine::Event<> onGamePrepareSpin;
    // Before any reel starts, for paid, free and respin rounds alike.
    engine::Event<> onGameWillSpin;
    // Once per round, when every reel has stopped.
    engine::Event<> onGameFinishSpin;
    engine::Event<int> onSingleLineFinishSpin;
    engine::Event<int> onSingleLineStopSpring;
    engine::Event<int> onSlotResultFixed;
    engine::Event<int> onLineTurnOnAnticipation;
    engine::Event<int> onLineTurnOffAnticipation;
    engine::Event<std::int64_t> onWinExtraMoney;

    void ChangeWinLine(int line, std::int64_t win) { onChangeWinLine.raise(line, win); }
    void SpinResultCreated(const SlotResult& result) { onSpinResultCreated.raise(result); }
    void EnterStateEvent(const std::string& state) { onEnterState.raise(state); }
    void ExitStateEvent(const std::string& state) { onExitState.raise(state); }
    void BetIndexChangeEvent(int newBetIndex) { onBetIndexChange.raise(newBetIndex); }
    void EnteringAutoSpin() { onEnteringAutoSpin.raise(); }
    void CancelingAutoSpin() { onCancelingAutoSpin.raise(); }
    void SpinButtonTap() { onSpinButtonTap.raise(); }
    void SpinButtonLongTap() { onSpinButtonLongTap.raise(); }
    void SpinBtnTapAtNormal() { onSpinBtnTapAtNormal.raise(); }
    void SpinBtnTapAtSpin() { onSpinBtnTapAtSpin.raise(); }
    void SpinBtnTapAtAutoSpin() { onSpinBtnTapAtAutoSpin.raise(); }
    void SpinBtnTapAtBonus() { onSpinBtnTapAtBonus.raise(); }
    void SpinBtnLongPressAtNormal() { onSpinBtnLongPressAtNormal.raise(); }
    void SpinBtnLongPressAtSpin() { onSpinBtnLongPressAtSpin.raise(); }
    void SpinBtnLongPressAtAutoSpin() { onSpinBtnLongPressAtAutoSpin.raise(); }
    void SpinBtnLongPressAtBonus() { onSpinBtnLongPressAtBonus.raise(); }
    void GamePrepareSpin() { onGamePrepareSpin.raise(); }
    void GameWillSpin() { onGameWillSpin.raise(); }
    void GameFinishSpin() { onGameFinishSpin.raise(); }
    void SingleLineFinishSpin(int whichLine) { onSingleLineFinishSpin.raise(whichLine); }
    void SingleLineStopSpring(int whichLine) { onSingleLineStopSpring.raise(whichLine); }
    void SlotResultFixedAt(int result) { onSlotResultFixed.raise(result); }
    void LineTurnOnAnticipation(int lineIdx) { onLineTurnOnAnticipation.raise(lineIdx); }
    void LineTurnOffAnticipation(int lineIdx) { onLineTurnOffAnticipation.raise(lineIdx); }
    void WinExtraMoney(std::int64_t extra) { onWinExtraMoney.raise(extra); }
};

} // namespace classic
