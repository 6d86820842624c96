#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/text.h"

#include <memory>

namespace classic {

class slotMachine;
class BetController;
class SpinManager;
class SpinBehaviour;
class BonusHandler;

// The classic scene's hub, on the node "Player". When the scene starts it links the bet selector,
// the controller, the spin button and the machine's bonus handler to each other. It counts the reel
// stops of a manual spin (the stop that completes the count raises `OnHandlerSpinStop`, on which the
// controller settles), owns the player's auto spin, and is the way into a won bonus: after a pause
// it shows the free-spin start panel, or starts the machine's bonus screen. Its presence is how the
// rest of the game tells that a classic machine is running.
class GameHandler : public engine::Component {
public:
    using SpinProcessDelegate = engine::Event<>;

    SpinProcessDelegate OnHandlerSpinStop;
    engine::Ref<engine::Text> freeSpinTimeText;
    engine::Ref<engine::Node> freeSpinStartObject;
    // A spin behaviour (auto spin or free spins) drives the spins and counts the stops itself.
    bool isAutoSpinOn = false;
    // Every credited win is multiplied by this.
    int MoneyMultiple = 1;
    // The start panel's button has been used for the pending bonus.
    bool didClick = false;

    // The handler of the running classic scene, or none outside one.
    static engine::Ref<GameHandler> Instance();

    int SpinProcess() const { return spinProcess; }
    // Counts a stop: past the target it wraps; reaching it resets the count and raises the event.
    void SpinProcess(int value);

    engine::Ref<slotMachine> SlotMachine() const { return slotMachine_; }
    void SlotMachine(engine::Ref<slotMachine> machine);
    engine::Ref<BetController> BetHandler() const { return betHandler_; }
    void BetHandler(engine::Ref<BetController> bets);
    engine::Ref<SpinManager> SpinHandler() const { return spinHandler_; }
    void SpinHandler(engine::Ref<SpinManager> spin);
    engine::Ref<BonusHandler> bonusHandler() const { return bonusHandler_; }
    // The player's auto spin, made on first use and reused for every run.
    const std::shared_ptr<SpinBehaviour>& AutoSpinManager();

    // Enters the bonus the last round won, after `delayTime` seconds.
    void IntoBonus(float delayTime);
    // The start panel's button: the free spins begin, once per pending bonus.
    void startFreeSpinAndDismissFreeSpinStartPanel();
    void ToggleAutoSpinForTime(int time);
    bool IsGameHandlerAutoSpinning();
    void StopAutoSpin(bool sync);
    // Free spins won again during free spins, never beyond the machine's maximum.
    void MoreFreeSpin(int spinTimes);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine ShowBonusText(float dt);

    int spinProcess = 0;
    engine::Ref<slotMachine> slotMachine_;
    engine::Ref<BetController> betHandler_;
    engine::Ref<SpinManager> spinHandler_;
    engine::Ref<BonusHandler> bonusHandler_;
    std::shared_ptr<SpinBehaviour> autoSpinManager_;
};

} // namespace classic
