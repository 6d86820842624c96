#pragma once

#include "classic/rules/slot_result.h"
#include "frame/mono_singletion.h"

#include <vector>

namespace classic {

class slotMachine;

// Decides, once a round's win has been credited, whether the round earns a respin. A service on the
// root node; its wild-reel lists and the wild-stack start belong to the machine being played and
// are reset whenever a machine starts (`reset`).
class AfterSpinController : public frame::MonoSingletion<AfterSpinController> {
public:
    // The reels made all wild so far in a free-spin respin chain (scene type 8).
    std::vector<int> wildIndexList;
    // The reels the last decision added.
    std::vector<int> newWildIndexList;
    // The leftmost reel of the base-game wild stack (scene type 8); 5 is no stack.
    int wildStackStartIndex = 5;

    bool HaveReSpin(slotMachine& slot);
    // The same decision for a result of the simulation, on the running machine.
    bool HaveReSpinForTest(const SlotResult& result);
    // Outside free spins: whether `HaveReSpin` will answer yes once `result` is settled, asked when the
    // result is drawn; it changes nothing.
    bool paidSpinRespins(const slotMachine& slot, const SlotResult& result) const;
    // In free spins: the reels the respin that follows `result` holds wild, none when no respin
    // follows, asked when the result is drawn; it changes nothing.
    std::vector<int> freeSpinRespinWildReels(const slotMachine& slot, const SlotResult& result) const;

    void reset();

private:
    bool decide(const slotMachine& slot, const SlotResult& result, bool forTest);
    bool baseGameRule(const slotMachine& slot, const SlotResult& result);
    bool freeSpinRule(const slotMachine& slot, const SlotResult& result, bool forTest);
    void emptyLists();
};

} // namespace classic
