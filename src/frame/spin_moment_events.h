#pragma once

#include "engine/core/event.h"

#include <cstdint>

namespace frame {

// The moments of a spin that every machine's event hub announces, whatever the machine: the spin
// button's taps and long presses by the state they reach, auto spin starting and ending, the spin's
// start and end, each reel's stop and anticipation, a bet change and coins a bonus game credits.
// Listeners subscribe when they start and unsubscribe when they are destroyed; a raise runs them in
// subscription order and returns after the last one.
struct SpinMomentEvents {
    // The bet index changed (the new index).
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
    // A spin, paid or free, starts: every listener clears what the last spin showed.
    engine::Event<> onGameWillSpin;
    // The last reel the spin waits for has stopped.
    engine::Event<> onGameFinishSpin;
    // A reel reached its stop position, or finished its stop bounce (the reel index).
    engine::Event<int> onSingleLineFinishSpin;
    engine::Event<int> onSingleLineStopSpring;
    // A reel starts or stops anticipating (the reel index).
    engine::Event<int> onLineTurnOnAnticipation;
    engine::Event<int> onLineTurnOffAnticipation;
    // A bonus game credited coins of its own (the amount).
    engine::Event<std::int64_t> onWinExtraMoney;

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
    void LineTurnOnAnticipation(int lineIdx) { onLineTurnOnAnticipation.raise(lineIdx); }
    void LineTurnOffAnticipation(int lineIdx) { onLineTurnOffAnticipation.raise(lineIdx); }
    void WinExtraMoney(std::int64_t extra) { onWinExtraMoney.raise(extra); }
};

} // namespace frame
