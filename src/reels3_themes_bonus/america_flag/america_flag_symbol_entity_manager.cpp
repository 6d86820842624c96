/*
 * Answers the anticipation questions from the loaded symbols and paylines, with one seven rule
 * behind both the payline count and the per-symbol test.
 */
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"

#include "reels3_themes_bonus/america_flag/america_flag_rules.h"

namespace reels3::america_flag {

AmericaFlagSymbolEntityManager::AmericaFlagSymbolEntityManager() {
    animationLevel = {10, 20, 40, 65536};
}

void AmericaFlagSymbolEntityManager::fetchSymbolDataForScene(std::string_view scene) {
    readConfiguration(scene, true);
}

int AmericaFlagSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    return sevensOnOnePayline(symbols, paylines, lineOutCome);
}

bool AmericaFlagSymbolEntityManager::symbolCanTriggerAnticipation(int symbolID) {
    return symbolIsSeven(symbolID);
}

bool AmericaFlagSymbolEntityManager::symbolIsSeven(int symbolID) const {
    // The namespace is spelled out because the member of the same name hides the free function
    // here.
    return america_flag::symbolIsSeven(symbols, symbolID);
}

} // namespace reels3::america_flag
