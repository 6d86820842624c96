#pragma once

#include "reels3/game_event_handler.h"

#include "engine/core/ref.h"

#include <string>

namespace reels3 {

class GUISlotMachine;

enum class ProcessState { Normal = 0, AutoSpin = 1, Spin = 2, Bonus = 3, Interrupt = 4, Settle = 5 };

// One state of the three-reel machine. The machine controller owns one object of each state for
// the scene's life and makes the transitions through `GUISlotMachine::CurrentState`: it stores the
// new state, then calls the old state's `LeaveTo(new)`, whose job is to call `new.EnterFrom(old)`.
// States do not call each other for input; they raise events on the hub and the controller's
// handlers decide.
//
// `fromState` chains the origin of a spin: for the settle state `fromState` is the spin state and
// `fromState->fromState` the state the spin was started from (normal, auto spin or bonus).
class GUIFSM {
public:
    GUIFSM(GUISlotMachine& machine, ProcessState type, std::string name)
        : slotMachine(machine), stateType(type), StateTypeString(std::move(name)) {}
    virtual ~GUIFSM() = default;
    GUIFSM(const GUIFSM&) = delete;
    GUIFSM& operator=(const GUIFSM&) = delete;

    GUISlotMachine& slotMachine;
    GUIFSM* fromState = nullptr;
    GUIFSM* destinationState = nullptr;
    const ProcessState stateType;
    // The argument of the hub's state events.
    const std::string StateTypeString;

    virtual void EnterFrom(GUIFSM* from) = 0;
    virtual void NextStep() = 0;
    virtual void LeaveTo(GUIFSM& destination) { destination.EnterFrom(this); }
    virtual bool ContinueThisState() = 0;
    virtual void Tap() = 0;
    virtual void LongTap() = 0;
    // No state changes the bet; the bottom bar asks `GUISlotMachine::CanChangeBet` instead.
    virtual void ChangeBet() {}

    bool is(ProcessState type) const { return stateType == type; }
    // Whether `fromState` is of this type.
    bool cameFrom(ProcessState type) const { return fromState && fromState->stateType == type; }

protected:
    static engine::Ref<GameEventHandler> hub() { return GameEventHandler::Instance(); }
};

} // namespace reels3
