#include "reels3_themes_bonus/america_flag/america_flag_line_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3_themes_bonus/america_flag/america_flag_rules.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"

namespace reels3::america_flag {

void AmericaFlagLineManager::Init() {
    if (didInit) return;
    didInit = true;
    tileLocalScale = {1.5f, 1.5f, 1.5f};
    ghostDivideTile = 0.7f;
}

std::vector<int> AmericaFlagLineManager::selectdWheelAt(int reel) {
    auto table = AmericaFlagSymbolEntityManager::Instance();
    return table ? stripFrom(*table, reel) : std::vector<int>();
}

int AmericaFlagLineManager::randomLocationForIndex(int reel) {
    auto table = AmericaFlagSymbolEntityManager::Instance();
    return table ? weightedStopFrom(*table, reel) : 0;
}

bool AmericaFlagLineManager::ShouldLineHaloAnimate(int reel) {
    auto machine = GUISlotMachine::Instance();
    auto table = AmericaFlagSymbolEntityManager::Instance();
    if (!machine || !table) return false;
    std::vector<std::vector<int>> outcomes;
    for (const auto& line : machine->AllLines)
        outcomes.push_back(line ? line->OutCome : std::vector<int>());
    return centreSevensUpTo(table->symbols, outcomes, reel);
}

} // namespace reels3::america_flag
