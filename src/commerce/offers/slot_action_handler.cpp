#include "commerce/offers/slot_action_handler.h"

#include "commerce/offers/slot_action_controller.h"

namespace commerce {

void SlotActionHandler::continueChain(bool endChain) {
    // A step that has handed the chain on already (a second close) has nothing left to hand on.
    if (!deliverAction) return;
    auto controller = SlotActionController::Instance();
    if (!endChain && controller && indexAtActions < controller->actionCount() - 1) {
        controller->handleAction(indexAtActions + 1, deliverAction.take(), 0);
        return;
    }
    DoDeliverAction();
}

} // namespace commerce
