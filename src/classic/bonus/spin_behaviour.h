#pragma once

#include "classic/bonus/bonus_action_behaviour.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

#include <optional>

namespace classic {

class slotMachine;
class GameHandler;

// Rounds played one after another without a tap: the player's auto spin (1024 rounds, one behaviour
// per game handler, reused) or a free-spin bonus (a new behaviour per bonus with the won count).
//
// While it runs it counts the reel stops of each round through the controller's `OnSlotStopSpin`
// (the controller settles on `OnSpinStop`) and the rounds through `OnSlotFinishEnd`, keeps the
// free-spin counter current, and hands the machine to a bonus won during auto spin. An auto spin
// cut short by a free-spin bonus resumes when the bonus ends if the level did not change meanwhile.
class SpinBehaviour : public BonusActionBehaviour {
public:
    using SpinProcessDelegate = engine::Event<>;

    SpinBehaviour(int repeatTimes, bool wildMode);

    int OriginalRepeatTimes = 0;
    bool playerStopAutoSpin = false;
    bool IsWild = false;
    // Auto spin resumes when these free spins are over.
    bool restoreAutoSpin = false;

    // Raised when every reel of a round has stopped; the controller settles on it.
    SpinProcessDelegate OnSpinStop;
    // Raised when a round has ended and another one follows.
    SpinProcessDelegate OnSlotRoundEnd;
    SpinProcessDelegate SpinEvent;
    SpinProcessDelegate AfterFreeSpin;

    // How far an auto spin interrupted by a free-spin bonus has got: 1 the round that won it has
    // ended, 2 the auto spin has stopped for it, 0 otherwise. Each machine start resets it.
    static inline int autoSpinPlusBonus = 0;
    // The player's level when that auto spin was interrupted.
    static inline int levelBeforeBonusEnd = 0;

    int RepeatTimes() const { return rt; }
    // Also refreshes the controller's free-spin target and counter when it is known.
    void RepeatTimes(int value);
    int RepeatProcess() const { return repeatProcess; }
    // Counts rounds: the last one finishes the behaviour; otherwise the next round starts, or the
    // machine goes to the bonus this round won.
    void RepeatProcess(int value);
    int SpinProcess() const { return spinProcess; }
    // Counts reel stops; the stop that completes the round raises `OnSpinStop`.
    void SpinProcess(int value);
    bool PlayerToggleAutoSpinOn() const { return playerToggleAutoSpinOn; }
    void PlayerToggleAutoSpinOn(bool value) { playerToggleAutoSpinOn = value; }

    void StartBonus() override;
    void FinishBonus() override;
    void ReleaseBonus() override;

    // The player asked auto spin to stop: the behaviour finishes now and the running round plays on,
    // its remaining stops counted by the game handler (from the count so far when `sync`).
    void PrepareToStop(bool sync);
    void StopRihhtNow() { RepeatProcess(rt); }
    // Starts a new auto spin through the spin button, as a completed long press does.
    void RestoreAutoSpin();
    void DoSpin();

    engine::Ref<slotMachine> Slot();
    engine::Ref<GameHandler> Handler();

private:
    void spinprocessAdd() { SpinProcess(spinProcess + 1); }
    void repeatprocessAdd() { RepeatProcess(repeatProcess + 1); }
    void SetAllWild();
    void unsubscribe();

    int rt = 0;
    int repeatProcess = 0;
    int spinProcess = 0;
    bool playerToggleAutoSpinOn = false;
    bool running_ = false;
    engine::Ref<slotMachine> slot_;
    engine::Ref<GameHandler> handler_;
    std::optional<engine::Event<>::Id> stopSubscription_;
    std::optional<engine::Event<>::Id> finishSubscription_;
    std::optional<engine::Event<>::Id> wildSubscription_;
};

} // namespace classic
