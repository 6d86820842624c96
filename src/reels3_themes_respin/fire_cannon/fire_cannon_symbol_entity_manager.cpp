/*
 * Reads and checks the theme's part of the machine configuration and answers questions about
 * symbols by id. The id queries go through `symbol`, which gives null outside the table, so an
 * unknown id simply answers no. The rules themselves stay in the free functions of `fire_cannon`,
 * shared with the odds.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/respin_theme_support.h"

namespace reels3::fire_cannon {

void FireCannonSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    readConfiguration(sceneName);
}

engine::Result<void> FireCannonSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    auto read = readMachineConfig(root);
    if (!read) return read.failure();
    // The symbols read here serve only this check. The fire counts are stored last, so a failure
    // at any step leaves the earlier ones in place.
    if (auto layout = checkThemeSymbols(read->symbols); !layout) return layout;
    auto counts = readUpgradeNumber(root);
    if (!counts) return counts.failure();
    upgradeNumber = std::move(*counts);
    return {};
}

const SymbolEntity* FireCannonSymbolEntityManager::symbol(int id) const {
    return id >= 0 && id < int(symbols.size()) ? &symbols[std::size_t(id)] : nullptr;
}

bool FireCannonSymbolEntityManager::symbolIsType(int id, std::string_view type) const {
    auto s = symbol(id);
    return s && s->type == type;
}

bool FireCannonSymbolEntityManager::symbolIsSeven(int id) const {
    auto s = symbol(id);
    // The namespace must be spelled out, because the member of the same name hides the free
    // function.
    return s && fire_cannon::symbolIsSeven(*s);
}

bool FireCannonSymbolEntityManager::symbolIsBar(int id) const {
    auto s = symbol(id);
    return s && fire_cannon::symbolIsBar(*s);
}

bool FireCannonSymbolEntityManager::symbolCanTriggerAnticipation(int symbolIdx) {
    auto s = symbol(symbolIdx);
    return s && fire_cannon::symbolCanTriggerAnticipation(*s);
}

int FireCannonSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    // Ids go through the member check, so one outside the table counts as no trigger.
    return centresBeforeThirdReel(lineOutCome, [this](int id) { return symbolCanTriggerAnticipation(id); });
}

} // namespace reels3::fire_cannon
