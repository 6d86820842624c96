#include "reels3_themes_bonus/america_flag/america_flag_slot_line_preferences.h"

#include "reels3/slot_line.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"

namespace reels3::america_flag {

void AmericaFlagSlotLinePreferences::SetAttachLineResultList() {
    if (!attachLine || !attachLine->sceneLineManager) return;
    SlotLine& line = *attachLine;
    auto& manager = *line.sceneLineManager;
    const auto strip = manager.selectdWheelAt(line.indexAtSlot);
    if (strip.empty()) return;
    int count = line.defaultSpinSymbolCnt;
    line.expectingBonus = false;
    if (auto* host = line.host(); host && host->ThisLineExpectBonus(line.indexAtSlot)) {
        line.spinDuration += DefalutSlotLinePreferences::anticipationExtraSeconds;
        count += DefalutSlotLinePreferences::anticipationExtraSymbols;
        line.expectingBonus = true;
    }
    const int stop = manager.randomLocationForIndex(line.indexAtSlot);
    auto table = AmericaFlagSymbolEntityManager::Instance();
    line.applyResult(stackedReelResult(strip, stop, count, table ? table->ghostIdx : 0));
}

} // namespace reels3::america_flag
