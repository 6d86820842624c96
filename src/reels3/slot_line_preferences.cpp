/*
 * Decides what one reel shows after its next roll: it reads the reel's strip, asks the host
 * whether to anticipate, draws a stop and hands the built result to the reel.
 */
#include "reels3/slot_line_preferences.h"

#include "reels3/reel_outcome.h"
#include "reels3/slot_line.h"
#include "reels3/symbol_entity_manager.h"

namespace reels3 {

SceneComponentTable<SlotLinePreferences>& SlotLinePreferences::themes() {
    static SceneComponentTable<SlotLinePreferences> table;
    return table;
}

void DefalutSlotLinePreferences::SetAttachLineResultList() {
    if (!attachLine || !attachLine->sceneLineManager) return;
    SlotLine& line = *attachLine;
    auto& manager = *line.sceneLineManager;
    const auto strip = manager.selectdWheelAt(line.indexAtSlot);
    if (strip.empty()) return;
    int count = line.defaultSpinSymbolCnt;
    line.expectingBonus = false;
    if (auto* host = line.host(); host && host->ThisLineExpectBonus(line.indexAtSlot)) {
        // The extra is added to the time already on the reel, so that time must be set afresh
        // before each roll: 1.5 s becomes 7.5 s, and a second pass without a reset would give 13.5
        // s.
        line.spinDuration += anticipationExtraSeconds;
        count += anticipationExtraSymbols;
        line.expectingBonus = true;
    }
    const int stop = manager.randomLocationForIndex(line.indexAtSlot);
    line.applyResult(rollFor(line, strip, stop, count));
}

ReelResult DefalutSlotLinePreferences::rollFor(const SlotLine& line, const std::vector<int>& strip, int stop,
                                               int count) {
    auto table = SymbolEntityManager::SymbolManagerForScene(line.SlotScene());
    return buildReelResult(strip, stop, count, table ? table->ghostIdx : 0);
}

} // namespace reels3
