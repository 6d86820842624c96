/*
 * Rolls a reel by handing its strip, stop and length to `stackedReelResult` with the ghost index
 * from the current symbol table.
 */
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_preferences.h"

#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"

namespace reels3::america_flag {

ReelResult AmericaFlagSlotLinePreferences::rollFor(const SlotLine& /*line*/, const std::vector<int>& strip,
                                                   int stop, int count) {
    auto table = AmericaFlagSymbolEntityManager::Instance();
    // With no table, index 0 is taken as the ghost.
    return stackedReelResult(strip, stop, count, table ? table->ghostIdx : 0);
}

} // namespace reels3::america_flag
