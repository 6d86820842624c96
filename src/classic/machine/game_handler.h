#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace classic {

class slotMachine;
class BetController;

// The classic scene's hub, on the node "Player". When the scene starts it links the bet selector
// and the controller to each other, and it counts the reel stops of a manual spin: the stop that
// completes the count raises `OnHandlerSpinStop`, to which the controller's settlement listens.
// Its presence is how the rest of the game tells that a classic machine is running.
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
    bool didClick = false;

    // The handler of the running classic scene, or none outside one.
    static engine::Ref<GameHandler> Instance();

    int SpinProcess() const { return spinProcess; }
    // Counts a stop: past the target it wraps; reaching it resets the count and raises the event.
    void SpinProcess(int value);

    engine::Ref<slotMachine> SlotMachine() const { return slotMachine_; }
    void SlotMachine(engine::Ref<slotMachine> machine);
    engine::Ref<BetController> BetHandler() const { return betHandler_; }
    void BetHandler(engine::Ref<BetController> bets) { betHandler_ = std::move(bets); }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    int spinProcess = 0;
    engine::Ref<slotMachine> slotMachine_;
    engine::Ref<BetController> betHandler_;
};

} // namespace classic
