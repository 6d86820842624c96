#pragma once

#include "reels3/symbol_entity_manager.h"

#include <string>
#include <vector>

namespace reels3::merry_chirsmas {

// MerryChirsmas's symbol table: the common keys plus the gift-box wheel's tables, the gift chance
// and the trigger number. The set in force (the day's strategy index, read once) selects the reels
// and the bonus tables alike. The third reel never anticipates.
class MerryChirsmasSymbolEntityManager
    : public SceneRoleFactory<MerryChirsmasSymbolEntityManager, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";

    std::vector<std::vector<int>> bonusWheelMultiplier;
    std::vector<std::vector<int>> bonusWheelProbability;
    std::vector<std::vector<int>> bonusGiftBoxMultiplier;
    std::vector<std::vector<int>> bonusGiftBoxProbability;
    std::vector<int> symbolCarryGiftProbabilityReciprocal;
    int giftBoxNumberToTriggerBonus = 8;

    std::vector<int> SelectBonusWheelMultiplier;
    std::vector<int> SelectBonusWheelProbability;
    std::vector<int> SelectBonusGiftBoxMultiplier;
    std::vector<int> SelectBonusGiftBoxProbability;
    int SelectSymbolCarryGiftProbabilityReciprocal = 1;

    MerryChirsmasSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int) override { return false; }

    // Makes the bonus tables of set `index` (set 0 when the file has none such) the selected ones.
    void setBonusProperty(int index);
    bool symbolIsWild(int symbolID) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::merry_chirsmas
