#pragma once

#include "reels3/symbol_entity_manager.h"

#include <vector>

namespace reels3::top_cash {

// TopCash's symbol table: the common keys plus the cash bonus's offer tables, of which the set in
// force (the day's strategy index, read once for reels and offers alike) is selected. The third
// reel anticipates after two centre sevens or wilds.
class TopCashSymbolEntityManager : public SceneRoleFactory<TopCashSymbolEntityManager, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";
    static constexpr const char* CategoryTypeCherry = "cherry";
    static constexpr const char* CategoryTypeBonus = "bonus";

    std::vector<int> offerItemsType;
    std::vector<int> offerItemsValue;
    std::vector<std::vector<int>> offerItemsProbability;
    std::vector<int> selectedOfferItemsProbability;
    std::vector<std::vector<int>> offerSelectItemNumber;
    std::vector<int> selectedOfferSelectItemNumber;
    std::vector<std::vector<int>> offerSelectItemNumberProbability;
    std::vector<int> selectedOfferSelectItemNumberProbability;

    TopCashSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view scene) override;
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    void setOfferProperty(int wheelIndex);
    bool symbolIsBonus(int symbolID) const;
    bool symbolIsSeven(int symbolID) const;
    bool symbolIsWild(int symbolID) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::top_cash
