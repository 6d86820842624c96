#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"

namespace reels3::burning_rewind {

void BurningRewindSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    if (!readConfiguration(sceneName)) return;
    const auto set = std::size_t(selectedSetIndex);
    if (set < rewind.rewind_probability.size()) selectedRewindProbability = rewind.rewind_probability[set];
}

engine::Result<void> BurningRewindSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    auto read = readMachineConfig(root);
    if (!read) return read.failure();
    if (auto layout = checkThemeSymbols(read->symbols); !layout) return layout;
    auto tables = readRewindTables(root, read->setCount());
    if (!tables) return tables.failure();
    rewind = std::move(*tables);
    return {};
}

const SymbolEntity* BurningRewindSymbolEntityManager::symbol(int id) const {
    return id >= 0 && id < int(symbols.size()) ? &symbols[std::size_t(id)] : nullptr;
}

bool BurningRewindSymbolEntityManager::symbolIsType(int symbolID, std::string_view type) const {
    auto s = symbol(symbolID);
    return s && s->type == type;
}

bool BurningRewindSymbolEntityManager::symbolIsSeven(int symbolID) const {
    auto s = symbol(symbolID);
    return s && burning_rewind::symbolIsSeven(*s);
}

bool BurningRewindSymbolEntityManager::symbolIsWild(int symbolID) const {
    auto s = symbol(symbolID);
    return s && burning_rewind::symbolIsWild(*s);
}

bool BurningRewindSymbolEntityManager::symbolCategoryContainsType(int symbolID, std::string_view type) const {
    auto s = symbol(symbolID);
    return s && s->hasCategory(type);
}

bool BurningRewindSymbolEntityManager::symbolCanTriggerAnticipation(int symbolIdx) {
    auto s = symbol(symbolIdx);
    return s && burning_rewind::symbolCanTriggerAnticipation(*s);
}

int BurningRewindSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    int count = 0;
    for (std::size_t reel = 0; reel < lineOutCome.size() && reel < 2; ++reel)
        if (lineOutCome[reel].size() > 1 && symbolCanTriggerAnticipation(lineOutCome[reel][1])) ++count;
    return count;
}

} // namespace reels3::burning_rewind
