/*
 * Loads the rewind chances along with the common symbol data and answers type and category
 * questions by symbol id, with false for an id that has no symbol.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"

namespace reels3::burning_rewind {

void BurningRewindSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    if (!readConfiguration(sceneName)) return;
    // A negative index becomes a huge one here and fails the bound check, which leaves the
    // selected list as it was.
    const auto set = std::size_t(selectedSetIndex);
    if (set < rewind.rewind_probability.size()) selectedRewindProbability = rewind.rewind_probability[set];
}

engine::Result<void> BurningRewindSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    auto read = readMachineConfig(root);
    if (!read) return read.failure();
    if (auto layout = checkThemeSymbols(read->symbols); !layout) return layout;
    auto tables = readRewindTables(root, read->setCount());
    if (!tables) return tables.failure();
    // Stored only after every check has passed, so a file that fails leaves the earlier tables in
    // place.
    rewind = std::move(*tables);
    return {};
}

bool BurningRewindSymbolEntityManager::symbolIsType(int symbolID, std::string_view type) const {
    const auto* s = symbolOf(symbols, symbolID);
    return s && s->type == type;
}

bool BurningRewindSymbolEntityManager::symbolCategoryContainsType(int symbolID, std::string_view type) const {
    const auto* s = symbolOf(symbols, symbolID);
    return s && s->hasCategory(type);
}

} // namespace reels3::burning_rewind
