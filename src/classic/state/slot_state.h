#pragma once

#include "engine/core/event.h"
#include "frame/mono_singletion.h"

namespace classic {

// The play state of the classic machine, one holder for the whole run on the root node.
//
// The spin button, the bet selector, the paytable and the round end read it to decide what a tap or a
// round end means; writing it through `State` raises the enter and exit callbacks, which grey the
// machine's buttons outside `Normal` and switch the spin button's looks.
class SlotState : public frame::MonoSingletion<SlotState> {
public:
    enum gameState : int {
        // Idle: spins, bet changes and the paytable are allowed.
        Normal = 0,
        // The reels of a manual spin are turning.
        Spinning = 1,
        // The reels of a manual spin have stopped and the round is being settled.
        AfterSpin = 2,
        Settle = 3,
        // Free spins are running.
        Bonus = 4,
        // The player's auto spin is running, through every round.
        AutoSpin = 5,
        LevelUpDuringBonus = 6,
        // The player asked auto spin to stop; the running round finishes first.
        StopAutoSpin = 7,
        // A won free-spin bonus is about to start.
        prepareToBonus = 8,
        ADDEXAfterBonus = 9,
    };

    // Written directly only where no callback may run; everyone else writes `State`.
    gameState state = Normal;

    engine::Event<> OnSateAddEX;
    // A one-shot: it runs at the next entry into `Normal` and is cleared right after.
    engine::Event<> OnStateEnterNormal;
    engine::Event<> StateEnterNormalEvent;
    engine::Event<> StateExitNormalEvent;
    engine::Event<> StateEnterAutoSpin;
    engine::Event<> StateEnterSpin;

    // The holder, added to the root node on first use; empty when there is no root node.
    static engine::Ref<SlotState> getInstance() { return Instance(); }
    // The holder when one exists; never adds it.
    static engine::Ref<SlotState> existing();

    gameState State() const { return state; }
    // Moves to a new state. Leaving or entering `Bonus` tells the event hub; leaving `Normal` raises
    // `StateExitNormalEvent`; then the new state's enter callback runs (`Normal`: the event, then the
    // one-shot; `Spinning`, `Settle`, `AutoSpin`: their own). Writing the current state does nothing.
    // A callback may write the state again; the later steps then see what it wrote.
    void State(gameState value);

    // Drops every callback. Each scene switch calls it, so no listener outlives its scene.
    void ClearEvent();
    void ClearNormalEnterEvent() { OnStateEnterNormal.clear(); }

protected:
    void onDestroy() override;
};

} // namespace classic
