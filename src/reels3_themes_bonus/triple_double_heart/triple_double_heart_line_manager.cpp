#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_line_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"

namespace reels3::triple_double_heart {

void TripleDoubleHeartLineManager::Init() {
    if (didInit) return;
    didInit = true;
    tileLocalScale = {1.8f, 1.8f, 1.8f};
    ghostDivideTile = 0.4f;
}

std::vector<int> TripleDoubleHeartLineManager::selectdWheelAt(int reel) {
    auto table = TripleDoubleHeartSymbolEntityManager::Instance();
    return table ? stripFrom(*table, reel) : std::vector<int>();
}

int TripleDoubleHeartLineManager::randomLocationForIndex(int reel) {
    auto table = TripleDoubleHeartSymbolEntityManager::Instance();
    return table ? weightedStopFrom(*table, reel) : 0;
}

bool TripleDoubleHeartLineManager::ShouldLineHaloAnimate(int reel) {
    auto machine = GUISlotMachine::Instance();
    auto table = TripleDoubleHeartSymbolEntityManager::Instance();
    if (!machine || !table) return false;
    std::vector<std::vector<int>> stopped;
    for (int r = 0; r <= reel && r < static_cast<int>(machine->AllLines.size()); ++r) {
        const auto& line = machine->AllLines[static_cast<std::size_t>(r)];
        stopped.push_back(line ? line->OutCome : std::vector<int>());
    }
    return specialSymbolCount(table->symbols, table->paylines, stopped) == reel + 1;
}

} // namespace reels3::triple_double_heart
