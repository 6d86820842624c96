/*
 * Reads the theme's bonus tables, checks them together with the strips, and copies the rows of one
 * set into the `Select...` members. Loading comes first and selection second, with the set index
 * the reels use, so strips and bonus odds belong to the same set. A failed read ends before the
 * selection, which then stays as it was.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"

#include <nlohmann/json.hpp>

namespace reels3::merry_chirsmas {

void MerryChirsmasSymbolEntityManager::fetchSymbolDataForScene(std::string_view scene) {
    if (!readConfiguration(scene)) return;
    // The reels' set was chosen once by the read; the bonus takes the same one.
    setBonusProperty(selectedSetIndex);
}

engine::Result<void> MerryChirsmasSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    const int sets =
        root.contains("allWheels") && root["allWheels"].is_array() ? int(root["allWheels"].size()) : 0;
    auto tables = readChristmasBonus(root, sets);
    if (!tables) return tables.failure();
    // The wheel's art shows the built-in file's multipliers, so a download must pay the same ones.
    const auto builtIn = builtInJsonForScene(sceneName);
    // Comparing the first set is enough, because readChristmasBonus accepts only files whose sets
    // share the same wheel multipliers. A built-in file without a usable list skips the
    // comparison.
    if (builtIn.contains("bonus_wheel_multiplier") && builtIn["bonus_wheel_multiplier"].is_array() &&
        !builtIn["bonus_wheel_multiplier"].empty())
        if (auto shown = intArray(builtIn["bonus_wheel_multiplier"][0]);
            shown && *shown != tables->wheelMultiplier.front())
            return engine::failure("the gift wheel's multipliers differ from those its art shows");
    // The common keys are stored only once the whole file passes, so the strips are read here.
    auto drawn = readMachineConfig(root);
    if (!drawn) return drawn.failure();
    if (auto ok = checkDrawnSymbols(*drawn); !ok) return ok.failure();
    // Members change only from here on, after every check has passed, so a refused file leaves the
    // earlier bonus tables whole.
    bonusWheelMultiplier = std::move(tables->wheelMultiplier);
    bonusWheelProbability = std::move(tables->wheelProbability);
    bonusGiftBoxMultiplier = std::move(tables->boxMultiplier);
    bonusGiftBoxProbability = std::move(tables->boxProbability);
    symbolCarryGiftProbabilityReciprocal = std::move(tables->giftReciprocal);
    giftBoxNumberToTriggerBonus = tables->giftsToTrigger;
    return {};
}

void MerryChirsmasSymbolEntityManager::setBonusProperty(int index) {
    if (bonusWheelMultiplier.empty()) return;
    // An index outside the table falls back to set 0: with three sets, both -1 and 3 select the
    // first. The one index serves all five tables, which relies on each having one entry per set.
    const auto i = std::size_t(index >= 0 && index < int(bonusWheelMultiplier.size()) ? index : 0);
    SelectBonusWheelMultiplier = bonusWheelMultiplier[i];
    SelectBonusWheelProbability = bonusWheelProbability[i];
    SelectBonusGiftBoxMultiplier = bonusGiftBoxMultiplier[i];
    SelectBonusGiftBoxProbability = bonusGiftBoxProbability[i];
    SelectSymbolCarryGiftProbabilityReciprocal = symbolCarryGiftProbabilityReciprocal[i];
}

bool MerryChirsmasSymbolEntityManager::symbolIsWild(int symbolID) const {
    return symbolID >= 0 && symbolID < int(symbols.size()) &&
           merry_chirsmas::symbolIsWild(symbols[std::size_t(symbolID)]);
}

// Looks at the centre symbols of the first two reels. As symbolCanTriggerAnticipation answers
// false for every id in this class, the count is 0 here.
int MerryChirsmasSymbolEntityManager::specialSymbolCntBeforeLine(
    const std::vector<std::vector<int>>& lineOutCome) {
    int count = 0;
    for (std::size_t reel = 0; reel < 2 && reel < lineOutCome.size(); ++reel)
        if (lineOutCome[reel].size() > 1 && symbolCanTriggerAnticipation(lineOutCome[reel][1])) ++count;
    return count;
}

} // namespace reels3::merry_chirsmas
