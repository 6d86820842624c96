#pragma once

#include "engine/core/event.h"

#include <memory>

namespace classic {

// What a won bonus does once it starts: free spins, the player's auto spin, or a bonus screen.
//
// Behaviours are shared objects. A behaviour subscribes to the machine's events while it runs, and
// finishing can start the next spin from inside one of its own handlers, so every entry point holds
// a reference to itself for the length of its call.
class BonusActionBehaviour : public std::enable_shared_from_this<BonusActionBehaviour> {
public:
    using BonusActionBehaviourDelegate = engine::Event<>;

    BonusActionBehaviourDelegate OnStartBonus;
    BonusActionBehaviourDelegate OnFinishBonus;

    virtual ~BonusActionBehaviour() = default;

    virtual void StartBonus() { OnStartBonus.raise(); }
    virtual void FinishBonus() { OnFinishBonus.raise(); }
    // The machine scene ends: drop whatever still points into it.
    virtual void ReleaseBonus() {}

    void FinishBonusEvent() { OnFinishBonus.raise(); }
};

} // namespace classic
