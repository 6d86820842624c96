/*
 * Loads the offer tables next to the common symbol table and copies one set of them into the
 * selected fields. New tables are checked in full before they replace the stored ones, and the
 * selection is made after the read. The symbol tests pass ids through one range check to the
 * shared rules.
 */
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "reels3_themes_bonus/top_cash/top_cash_rules.h"

#include <nlohmann/json.hpp>

namespace reels3::top_cash {

namespace {
template <class Test>
bool classify(const std::vector<SymbolEntity>& symbols, int id, Test test) {
    // An id is an index into the symbols; the bounds are tested first, so an id outside the table,
    // such as -1, gives false.
    return id >= 0 && id < int(symbols.size()) && test(symbols[std::size_t(id)]);
}
} // namespace

void TopCashSymbolEntityManager::fetchSymbolDataForScene(std::string_view scene) {
    // After a failed read the earlier selection stays.
    if (!readConfiguration(scene)) return;
    // The reels' set was chosen once by the read; the offers take the same one.
    setOfferProperty(selectedSetIndex);
}

engine::Result<void> TopCashSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    const int sets =
        root.contains("allWheels") && root["allWheels"].is_array() ? int(root["allWheels"].size()) : 0;
    auto tables = readOfferTables(root, sets);
    if (!tables) return tables.failure();
    // The board's pictures show the built-in file's items, so a download must offer the same ones.
    const auto builtIn = builtInJsonForScene(sceneName);
    if (auto shown =
            readOfferTables(builtIn, int(builtIn.value("allWheels", nlohmann::json::array()).size()));
        shown && (shown->itemsType != tables->itemsType || shown->itemsValue != tables->itemsValue))
        return engine::failure("the offer items differ from those the board shows");
    // Reached after the last check, so a refused file leaves the stored tables as they were.
    offerItemsType = std::move(tables->itemsType);
    offerItemsValue = std::move(tables->itemsValue);
    offerItemsProbability = std::move(tables->itemsProbability);
    offerSelectItemNumber = std::move(tables->selectItemNumber);
    offerSelectItemNumberProbability = std::move(tables->selectItemNumberProbability);
    return {};
}

void TopCashSymbolEntityManager::setOfferProperty(int wheelIndex) {
    if (offerItemsProbability.empty()) return;
    // An index outside the sets falls back to set 0: with three sets, 5 selects 0. The same index
    // is used on three tables, so they must have equally many sets.
    const auto i =
        std::size_t(wheelIndex >= 0 && wheelIndex < int(offerItemsProbability.size()) ? wheelIndex : 0);
    selectedOfferItemsProbability = offerItemsProbability[i];
    selectedOfferSelectItemNumber = offerSelectItemNumber[i];
    selectedOfferSelectItemNumberProbability = offerSelectItemNumberProbability[i];
}

bool TopCashSymbolEntityManager::symbolIsBonus(int symbolID) const {
    // The qualified name reaches the free function; unqualified, it would find this class's member
    // of the same name.
    return classify(symbols, symbolID, top_cash::symbolIsBonus);
}

bool TopCashSymbolEntityManager::symbolIsSeven(int symbolID) const {
    return classify(symbols, symbolID, top_cash::symbolIsSeven);
}

bool TopCashSymbolEntityManager::symbolIsWild(int symbolID) const {
    return classify(symbols, symbolID, top_cash::symbolIsWild);
}

bool TopCashSymbolEntityManager::symbolCanTriggerAnticipation(int symbolIdx) {
    return symbolIsSeven(symbolIdx) || symbolIsWild(symbolIdx);
}

int TopCashSymbolEntityManager::specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) {
    int count = 0;
    // Looks at row 1 of the first two reels, so the result is 0 to 2; a reel with fewer than two
    // rows adds nothing.
    for (std::size_t reel = 0; reel < 2 && reel < lineOutCome.size(); ++reel)
        if (lineOutCome[reel].size() > 1 && symbolCanTriggerAnticipation(lineOutCome[reel][1])) ++count;
    return count;
}

} // namespace reels3::top_cash
