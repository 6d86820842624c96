#pragma once

#include "commerce/offers/continuation.h"
#include "engine/scene/component.h"

namespace commerce {

// The base of the offers that take part in an offer chain (the wheels, the small coin pack, the
// ad steps). Each holds the chain's continuation while it is open and, when it ends, either hands
// the continuation to the next action of the chain or runs it.
class SlotActionHandler : public engine::Component {
public:
    // The position in the chain of the action that opened this offer.
    int indexAtActions = 0;
    Continuation deliverAction;

    // Runs the continuation if there is one, and clears it.
    void DoDeliverAction() { deliverAction.run(); }

    // The end of this step: the next action runs, or, after the last one or when `endChain` (a
    // purchase was made), the continuation does. Keeps nothing of the continuation.
    void continueChain(bool endChain = false);
};

} // namespace commerce
