/*
 * Picks the halo colours and the stops of SuperComboRespin's reels. Both methods ask the running
 * game whether a respin is on, and use the normal look or weights when it is not.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_reels.h"

#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_symbol_entity_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/reel_outcome.h"

namespace reels3::super_combo_respin {

namespace {
engine::Ref<SuperComboRespinSymbolEntityManager> table() {
    return SuperComboRespinSymbolEntityManager::Instance();
}
} // namespace

void SuperComboRespinLineManager::LineFinishSpinCheck(int indexAtSlot) {
    auto machine = GUISlotMachine::Instance();
    // A respin's halos use the second sprite set.
    const int mode = machine && machine->Spin().isFreeSpin() ? 1 : 0;
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, mode, 5);
}

// Without a symbol table the stop is 0. Only during a chain does the reel's respin list decide.
int SuperComboRespinLineManager::randomLocationForIndex(int indexAtSlot) {
    auto symbols = table();
    if (!symbols) return 0;
    auto bonus = SuperComboRespinBonusFSMManager::Instance();
    if (!bonus || !bonus->isInRespin) return weightedStopFrom(*symbols, indexAtSlot);
    const auto& lists = symbols->wheelIndexLocateListAtFreeSpin;
    // A reel without a respin list falls back to the normal weights. Negative indexes have to be
    // caught before the unsigned cast below.
    if (indexAtSlot < 0 || indexAtSlot >= int(lists.size())) return weightedStopFrom(*symbols, indexAtSlot);
    return drawStop(lists[std::size_t(indexAtSlot)], world().random());
}

} // namespace reels3::super_combo_respin
