#pragma once

#include "classic/rules/slot_result.h"
#include "engine/core/event.h"
#include "frame/mono_singletion.h"
#include "frame/spin_moment_events.h"

#include <cstdint>
#include <string>

namespace classic {

// The classic machine's hub of spin moments, one for the whole run on the root node. Scene parts
// (tips bars, payline displays, scene looks) subscribe when they start and unsubscribe when they are
// destroyed; the controller, the reels and the state raise. Coin amounts travel as 64-bit numbers.
// Besides the moments every machine announces: a won line shown, the round's result, and the free
// spins' state entered and left.
class Slot3x5FGameEventHandler : public frame::MonoSingletion<Slot3x5FGameEventHandler>,
                                 public frame::SpinMomentEvents {
public:
    // A won line is shown: its number counted from 1 and its win.
    engine::Event<int, std::int64_t> onChangeWinLine;
    engine::Event<const SlotResult&> onSpinResultCreated;
    engine::Event<const std::string&> onEnterState;
    engine::Event<const std::string&> onExitState;
    engine::Event<int> onSlotResultFixed;

    void ChangeWinLine(int line, std::int64_t win) { onChangeWinLine.raise(line, win); }
    void SpinResultCreated(const SlotResult& result) { onSpinResultCreated.raise(result); }
    void EnterStateEvent(const std::string& state) { onEnterState.raise(state); }
    void ExitStateEvent(const std::string& state) { onExitState.raise(state); }
    void SlotResultFixedAt(int result) { onSlotResultFixed.raise(result); }
};

} // namespace classic
