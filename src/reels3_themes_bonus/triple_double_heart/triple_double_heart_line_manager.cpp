/*
 * Sets up the reel tiles and decides when a stopping reel is highlighted. The decision gathers the
 * outcomes of the reels up to the one asked about and leaves the counting to the shared rules.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_line_manager.h"

#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3::triple_double_heart {

void TripleDoubleHeartLineManager::Init() {
    initTiles({tileScale, tileScale, tileScale}, ghostStep);
}

bool TripleDoubleHeartLineManager::ShouldLineHaloAnimate(int reel) {
    auto machine = GUISlotMachine::Instance();
    auto table = TripleDoubleHeartSymbolEntityManager::Instance();
    if (!machine || !table) return false;
    std::vector<std::vector<int>> stopped;
    for (int r = 0; r <= reel && r < static_cast<int>(machine->AllLines.size()); ++r) {
        const auto& line = machine->AllLines[static_cast<std::size_t>(r)];
        // A missing reel still takes its place as an empty column, so later reels keep their index
        // on the paylines.
        stopped.push_back(line ? line->OutCome : std::vector<int>());
    }
    // For reel 1 the count must be 2. Scatters count in every row, so three of them on two reels
    // give 3 and no highlight.
    return specialSymbolCount(table->symbols, table->paylines, stopped) == reel + 1;
}

} // namespace reels3::triple_double_heart
