// The hooks through which the offer chain opens its offers over a classic machine.

#include "classic/machine/slot_machine.h"

namespace classic {

void slotMachine::hookOffers() {
    // The wheel multiplies the round's win (1000 before any round), and a watched double window pays
    // the round's win once more: on an exit offer that is the last round's.
    engine::Ref<slotMachine> self(this);
    offerHooks_.hook(
        *this,
        [self](std::int64_t) -> std::int64_t {
            if (!self || self->slotResultInfo.IntResult.empty())
                return commerce::MachineOfferHooks::noRoundWheelWin;
            return self->slotResultInfo.rewardMoney;
        },
        [self](std::int64_t) -> std::int64_t { return self ? self->slotResultInfo.rewardMoney : 0; });
}

void slotMachine::unhookOffers() {
    offerHooks_.unhook();
}

} // namespace classic
