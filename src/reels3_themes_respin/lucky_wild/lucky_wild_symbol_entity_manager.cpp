/*
 * Adds two things to the shared respin symbol table: a rules check while the configuration loads,
 * and a centre count that drops to 0 while a respin holds the third reel.
 */
#include "reels3_themes_respin/lucky_wild/lucky_wild_symbol_entity_manager.h"

#include "reels3_themes_respin/lucky_wild/lucky_wild_respin.h"
#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"

namespace reels3::lucky_wild {

void LuckyWildSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    readConfiguration(sceneName);
}

engine::Result<void> LuckyWildSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    // A failed parse is passed on unchanged, so the rules check only sees a config that was read
    // completely.
    auto config = readMachineConfig(root);
    if (!config) return config.failure();
    return checkThemeRules(*config);
}

int LuckyWildSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    // A held third reel does not stop, so nothing would end its anticipation halo and sound.
    if (auto bonus = LuckyWildBonusFSMManager::Instance();
        bonus && bonus->wildFreeSpinOn && bonus->spinLineTag[2] == 0)
        return 0;
    // Reached without a bonus manager, outside the wild respins, or when the third reel spins too.
    return RespinSymbolTable<LuckyWildSymbolEntityManager>::specialSymbolCntBeforeLine(lineOutCome);
}

} // namespace reels3::lucky_wild
