#pragma once

#include "commerce/offers/continuation.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace commerce {

// The six hooks through which the offer chain opens its offers over a machine: the two multiplier
// wheels, the small coin pack, the two videos and the double window. Both machine kinds register the
// same six while their controller lives; they differ only in the win the wheel multiplies and the
// win a watched double window pays once more, which each kind gives as a function of the win the
// chain passes. The offers open under the scene's "Canvas"; one that cannot show runs the
// continuation at once, so the chain never stops at it.
class MachineOfferHooks {
public:
    using WinFor = std::function<std::int64_t(std::int64_t passed)>;

    // The win a multiplier wheel multiplies when the machine has no round to take it from.
    static constexpr std::int64_t noRoundWheelWin = 1000;

    MachineOfferHooks() = default;
    MachineOfferHooks(const MachineOfferHooks&) = delete;
    MachineOfferHooks& operator=(const MachineOfferHooks&) = delete;
    ~MachineOfferHooks() { unhook(); }

    // Registers the six hooks with the offer controller for as long as `machine` lives, or until
    // `unhook`. A second call replaces the first registration. Without `wheelWin` or `doubleWin`
    // the offer works with the passed win.
    void hook(engine::Component& machine, WinFor wheelWin, WinFor doubleWin);
    void unhook();

    void ShowHighMul(int actionIndex, Continuation::Function next, std::int64_t win);
    void ShowLowMul(int actionIndex, Continuation::Function next, std::int64_t win);
    void ShowSmallIAP(int actionIndex, Continuation::Function next);
    void ShowRewardVideo(int actionIndex, Continuation::Function next);
    void ShowInterstitialAD(int actionIndex, Continuation::Function next);
    void ShowDoubleWindow(int actionIndex, Continuation::Function next, std::int64_t win);

private:
    engine::Ref<engine::Node> canvas() const;
    void ShowMultiplier(bool high, int actionIndex, Continuation::Function next, std::int64_t win);

    engine::Ref<engine::Component> machine_;
    WinFor wheelWin_, doubleWin_;
    std::vector<std::function<void()>> removals_;
};

} // namespace commerce
