#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "frame/spin_moment_events.h"

#include <cstdint>
#include <string>

namespace reels3 {

// The event hub of the three-reel machines: the states, reels, buttons, bars and theme classes tell
// each other what happened without knowing each other. It lives on the service root for the whole
// run; listeners subscribe when they start and unsubscribe when they are destroyed (handlers bound to
// a destroyed object are skipped anyway). Each raise runs the listeners in subscription order and
// returns after the last one, so whatever a listener starts (a state change, another raise) happens
// inside it. `Instance()` is empty when there is no service root.
//
// Besides the moments every machine announces (`frame::SpinMomentEvents`): here a long press in the
// normal state raises `onEnteringAutoSpin` and one while the reels roll `onCancelingAutoSpin`;
// nothing raises `onSpinButtonTap` and `onSpinButtonLongTap`, the spin button reaching the current
// state directly.
class GameEventHandler : public frame::MonoSingletion<GameEventHandler>, public frame::SpinMomentEvents {
public:
    // A state is being entered (its name); raised first thing by every state's entry. The listeners
    // are handed the state's own name, which lasts as long as the machine that owns the state.
    engine::Event<const std::string&> onEnterState;
    // Only the normal state raises it, with "Normal", after the next state was entered.
    engine::Event<const std::string&> onExitState;
    // A tap or long press reached the settle state.
    engine::Event<> onSpinBtnTapAtSettle;
    engine::Event<> onSpinBtnLongPressAtSettle;
    // The spin state may not start the spin (too few coins).
    engine::Event<> onCantContinueSpin;
    // Auto spin ends.
    engine::Event<> onCantContinueAutoSpin;
    // The bonus series may not continue; the machine's handler subscribes first.
    engine::Event<> onNoMoreBonusOrFreeSpin;
    // The settled spin's line and scatter win.
    engine::Event<std::int64_t> onSlotResultFixed;
    // A bonus series starts fresh.
    engine::Event<> onEnterBonusAnimation;

    void EnterStateEvent(const std::string& value);
    void ExitStateEvent(const std::string& value);
    void SpinBtnTapAtSettle();
    void SpinBtnLongPressAtSettle();
    void CantContinueSpin();
    void CantContinueAutoSpin();
    void NoMoreBonusOrFreeSpin();
    void SlotResultFixedAt(std::int64_t value);
    void EnterBonusAnimation();
};

} // namespace reels3
