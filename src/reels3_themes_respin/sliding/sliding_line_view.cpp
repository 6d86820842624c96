/*
 * Replaces the tile above the centre once a reel has come to rest, and only when that tile shows a
 * pure wild.
 */
#include "reels3_themes_respin/sliding/sliding_line_view.h"

#include "reels3/slot_line.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"

namespace reels3::sliding {

void SlidingLineView::afterRestingShift() {
    if (!attachedLine) return;
    SlotLine& line = *attachedLine;
    auto table =
        SymbolEntityManager::SymbolManagerForScene(line.SlotScene()).as<SlidingSymbolEntityManager>();
    const auto& run = line.physicLineResult;
    if (!table || line.tiles.empty() || run.size() < 2) return;
    // A run of five entries gives run[3]; the size check above keeps the index valid.
    if (table->symbolIsWild(line.tiles[0]->currentSymbolID))
        line.tiles[0]->SetImageForSymbolID(run[run.size() - 2], false);
}

} // namespace reels3::sliding
