#include "classic/machine/game_handler.h"

#include "classic/bets/bet_controller.h"
#include "classic/machine/slot_machine.h"
#include "engine/scene/world.h"

namespace classic {

engine::Ref<GameHandler> GameHandler::Instance() {
    static engine::Ref<GameHandler> cached;
    if (cached) return cached;
    auto node = engine::World::current().find("Player");
    cached = node ? node->get<GameHandler>() : engine::Ref<GameHandler>();
    return cached;
}

void GameHandler::SpinProcess(int value) {
    const int target = slotMachine::targetSpinLineNumber;
    if (target > 0 && value > target) value -= target;
    spinProcess = value;
    if (value == target) {
        spinProcess = 0;
        OnHandlerSpinStop.raise();
    }
}

void GameHandler::SlotMachine(engine::Ref<slotMachine> machine) {
    slotMachine_ = std::move(machine);
    if (!slotMachine_) return;
    slotMachine_->gameHandler = engine::Ref<GameHandler>(this);
    slotMachine_->_betControler(betHandler_);
    OnHandlerSpinStop.add(slotMachine_, &slotMachine::AnimationPanels);
}

void GameHandler::onStart() {
    // The bet selector first: the controller takes it over when it is linked.
    if (auto node = world().find("betManager")) BetHandler(node->get<BetController>());
    if (auto node = world().find("slotMachine")) SlotMachine(node->get<slotMachine>());
}

void GameHandler::onDestroy() {
    isAutoSpinOn = false;
    if (slotMachine_) OnHandlerSpinStop.remove(slotMachine_, &slotMachine::AnimationPanels);
    OnHandlerSpinStop.clear();
}

} // namespace classic
