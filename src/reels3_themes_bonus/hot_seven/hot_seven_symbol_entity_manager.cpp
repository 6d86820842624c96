/*
 * Loads the symbol table's wheel data and keeps the wheel on the same set as the reels.
 * readThemeKeys checks and stores the tables of every set, and fetchSymbolDataForScene then copies
 * the chosen set into the Selected lists, which the wheel draws from. The remaining methods answer
 * what a symbol id is and how many special symbols a window holds.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace reels3::hot_seven {

void HotSevenSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    // A failed read leaves the earlier wheel selection untouched.
    if (!readConfiguration(sceneName)) return;
    // The reels' set was chosen once by the read; the wheel takes the same one.
    setLuckyWheelProperty(selectedSetIndex);
}

engine::Result<void> HotSevenSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    // The number of reel sets dictates the number of wheel tables: three entries in "allWheels"
    // require three of each.
    const int sets =
        root.contains("allWheels") && root["allWheels"].is_array() ? int(root["allWheels"].size()) : 0;
    auto tables = readLuckyWheel(root, sets);
    if (!tables) return tables.failure();
    // The wheel's art shows the built-in file's multipliers, so a download must pay the same ones.
    const auto builtIn = builtInJsonForScene(sceneName);
    // Comparing one list is enough, because readLuckyWheel has already made sure that all sets
    // share set 0's multipliers.
    if (builtIn.contains("luckyWheelMultiplier") && builtIn["luckyWheelMultiplier"].is_array() &&
        !builtIn["luckyWheelMultiplier"].empty())
        if (auto shown = intArray(builtIn["luckyWheelMultiplier"][0]);
            shown && *shown != tables->multipliers.front())
            return engine::failure("the lucky wheel's multipliers differ from those its art shows");
    // Stored only after the last check, so a rejected file leaves the tables already held.
    luckyWheelMultiplier = std::move(tables->multipliers);
    luckyWheelProbability = std::move(tables->probabilities);
    return {};
}

void HotSevenSymbolEntityManager::setLuckyWheelProperty(int wheelIndex) {
    // An index out of range falls back to set 0, as 5 does with three sets.
    const int index = wheelIndex >= 0 && wheelIndex < int(luckyWheelMultiplier.size()) ? wheelIndex : 0;
    if (luckyWheelMultiplier.empty()) return;
    SelectedLuckyWheelMultiplier = luckyWheelMultiplier[std::size_t(index)];
    SelectedLuckyWheelProbability = luckyWheelProbability[std::size_t(index)];
}

bool HotSevenSymbolEntityManager::symbolIsScatter(int symbolID) const {
    return symbolID >= 0 && symbolID < int(symbols.size()) &&
           hot_seven::symbolIsScatter(symbols[std::size_t(symbolID)]);
}

bool HotSevenSymbolEntityManager::symbolIsSeven(int symbolID) const {
    return symbolID >= 0 && symbolID < int(symbols.size()) &&
           hot_seven::symbolIsSeven(symbols[std::size_t(symbolID)]);
}

int HotSevenSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    int sevens = 0;
    int scatters = 0;
    for (const auto& reel : lineOutCome) {
        // Index 1 is the centre row. A reel adds at most one seven here, but every scatter on it
        // counts below.
        if (reel.size() > 1 && symbolCanTriggerAnticipation(reel[1])) ++sevens;
        for (int id : reel)
            if (symbolIsScatter(id)) ++scatters;
    }
    // The two kinds are not added together: two centre sevens and one scatter give 2.
    return std::max(sevens, scatters);
}

int HotSevenSymbolEntityManager::ScatterCntForResult(const std::vector<std::vector<int>>& resultMatrix) {
    return scatterCount(symbols, resultMatrix);
}

} // namespace reels3::hot_seven
