#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"

#include <cstdint>
#include <string>

namespace reels3 {

// The event hub of the three-reel machines: the states, reels, buttons, bars and theme classes tell
// each other what happened without knowing each other. It lives on the service root for the whole
// run; listeners subscribe when they start and unsubscribe when they are destroyed (handlers bound to
// a destroyed object are skipped anyway). Each raise runs the listeners in subscription order and
// returns after the last one, so whatever a listener starts (a state change, another raise) happens
// inside it. `Instance()` is empty when there is no service root.
class GameEventHandler : public frame::MonoSingletion<GameEventHandler> {
public:
    // A state is being entered (its name); raised first thing by every state's entry.
    engine::Event<std::string> onEnterState;
    // Only the normal state raises it, with "Normal", after the next state was entered.
    engine::Event<std::string> onExitState;
    // The bottom bar's bet index changed (the new index).
    engine::Event<int> onBetIndexChange;
    // A long press in the normal state started auto spin.
    engine::Event<> onEnteringAutoSpin;
    // A long press while the reels roll ended auto spin.
    engine::Event<> onCancelingAutoSpin;
    // Nothing raises these two: the spin button reaches the current state directly.
    engine::Event<> onSpinButtonTap;
    engine::Event<> onSpinButtonLongTap;
    // A tap or long press reached the named state.
    engine::Event<> onSpinBtnTapAtNormal;
    engine::Event<> onSpinBtnTapAtSpin;
    engine::Event<> onSpinBtnTapAtAutoSpin;
    engine::Event<> onSpinBtnTapAtBonus;
    engine::Event<> onSpinBtnTapAtSettle;
    engine::Event<> onSpinBtnLongPressAtNormal;
    engine::Event<> onSpinBtnLongPressAtSpin;
    engine::Event<> onSpinBtnLongPressAtAutoSpin;
    engine::Event<> onSpinBtnLongPressAtBonus;
    engine::Event<> onSpinBtnLongPressAtSettle;
    // The spin state may not start the spin (too few coins).
    engine::Event<> onCantContinueSpin;
    // Auto spin ends.
    engine::Event<> onCantContinueAutoSpin;
    // The bonus series may not continue; the machine's handler subscribes first.
    engine::Event<> onNoMoreBonusOrFreeSpin;
    // A paid spin is about to start and the coins suffice (the bet is taken here).
    engine::Event<> onGamePrepareSpin;
    // A spin, paid or free, starts: every listener clears what the last spin showed.
    engine::Event<> onGameWillSpin;
    // The last reel the spin waits for has stopped.
    engine::Event<> onGameFinishSpin;
    // A reel reached its stop position (the reel index).
    engine::Event<int> onSingleLineFinishSpin;
    // A reel finished its stop bounce (the reel index).
    engine::Event<int> onSingleLineStopSpring;
    // The settled spin's line and scatter win.
    engine::Event<std::int64_t> onSlotResultFixed;
    // A reel starts anticipating (the reel index).
    engine::Event<int> onLineTurnOnAnticipation;
    // A reel stopped anticipating (the reel index).
    engine::Event<int> onLineTurnOffAnticipation;
    // A bonus game credited coins of its own (the amount).
    engine::Event<std::int64_t> onWinExtraMoney;
    // A bonus series starts fresh.
    engine::Event<> onEnterBonusAnimation;

    void EnterStateEvent(const std::string& value);
    void ExitStateEvent(const std::string& value);
    void BetIndexChangeEvent(int value);
    void EnteringAutoSpin();
    void CancelingAutoSpin();
    void SpinButtonTap();
    void SpinButtonLongTap();
    void SpinBtnTapAtNormal();
    void SpinBtnTapAtSpin();
    void SpinBtnTapAtAutoSpin();
    void SpinBtnTapAtBonus();
    void SpinBtnTapAtSettle();
    void SpinBtnLongPressAtNormal();
    void SpinBtnLongPressAtSpin();
    void SpinBtnLongPressAtAutoSpin();
    void SpinBtnLongPressAtBonus();
    void SpinBtnLongPressAtSettle();
    void CantContinueSpin();
    void CantContinueAutoSpin();
    void NoMoreBonusOrFreeSpin();
    void GamePrepareSpin();
    void GameWillSpin();
    void GameFinishSpin();
    void SingleLineFinishSpin(int value);
    void SingleLineStopSpring(int value);
    void SlotResultFixedAt(std::int64_t value);
    void LineTurnOnAnticipation(int value);
    void LineTurnOffAnticipation(int value);
    void WinExtraMoney(std::int64_t value);
    void EnterBonusAnimation();
};

} // namespace reels3
