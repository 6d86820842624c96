/*
 * Stores the play state and announces each change around the moment of storing it. Listeners to
 * the hub's bonus notices and to `StateExitNormalEvent` run before the store and still read the
 * old state; enter callbacks run after it and read the new one.
 */
#include "classic/state/slot_state.h"

#include "classic/state/slot3x5f_game_event_handler.h"

namespace classic {

namespace {

constexpr const char* bonusStateName = "Bonus";

void tellHub(bool entering) {
    auto hub = Slot3x5FGameEventHandler::Instance();
    if (!hub) return;
    if (entering)
        hub->EnterStateEvent(bonusStateName);
    else
        hub->ExitStateEvent(bonusStateName);
}

} // namespace

engine::Ref<SlotState> SlotState::existing() {
    auto root = frame::findServiceRoot();
    return root ? root->get<SlotState>() : engine::Ref<SlotState>{};
}

void SlotState::State(gameState value) {
    // Without this, writing `Normal` twice would run the enter callbacks again.
    if (value == state) return;
    if (state == Bonus && value != Bonus) tellHub(false);
    if (value == Bonus && state != Bonus) tellHub(true);
    if (state == Normal && value != Normal) StateExitNormalEvent.raise();
    state = value;
    switch (value) {
    case Normal:
        StateEnterNormalEvent.raise();
        OnStateEnterNormal.raise();
        // Cleared after the raise, so a one-shot that one of these callbacks adds does not last
        // until the next entry.
        OnStateEnterNormal.clear();
        break;
    case Spinning:
        StateEnterSpin.raise();
        break;
    case Settle:
        OnSateAddEX.raise();
        break;
    case AutoSpin:
        StateEnterAutoSpin.raise();
        break;
    default:
        break;
    }
}

void SlotState::ClearEvent() {
    OnSateAddEX.clear();
    OnStateEnterNormal.clear();
    StateEnterNormalEvent.clear();
    StateExitNormalEvent.clear();
    StateEnterAutoSpin.clear();
    StateEnterSpin.clear();
}

void SlotState::onDestroy() {
    OnSateAddEX.clear();
    StateEnterNormalEvent.clear();
    StateExitNormalEvent.clear();
}

} // namespace classic
