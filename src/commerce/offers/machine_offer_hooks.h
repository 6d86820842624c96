#pragma once

#include "commerce/offers/continuation.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace commerce {

// The six hooks through which the offer chain opens its offers over a machine: the two multiplier
// wheels, the small coin pack, the two videos and the double window. Both machine kinds register the
// same six while their controller lives; they differ only in the win the wheel multiplies and the
// win a watched double window pays once more, which each kind gives as a function of the win the
// chain passes. The offers open under the scene's "Canvas".
class MachineOfferHooks {
public:
    using WinFor = std::function<std::int64_t(std::int64_t passed)>;

    MachineOfferHooks() = default;
    MachineOfferHooks(const MachineOfferHooks&) = delete;
    MachineOfferHooks& operator=(const MachineOfferHooks&) = delete;
    ~MachineOfferHooks() { unhook(); }

    // Registers the six hooks with the offer controller for as long as `machine` lives, or until
    // `unhook`. A second call replaces the first registration.
    void hook(engine::Component& machine, WinFor wheelWin, WinFor doubleWin);
    void unhook();

private:
    std::vector<std::function<void()>> removals_;
};

// The offers as the hooks open them; each runs `next` at once when it cannot show.
void showSmallPackOffer(engine::World& world, int indexAtActions, Continuation::Function next);
void showChainRewardVideo(int indexAtActions, Continuation::Function next);
void showChainInterstitial(int indexAtActions, Continuation::Function next);

} // namespace commerce
