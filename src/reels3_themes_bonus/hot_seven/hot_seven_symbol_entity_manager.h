#pragma once

#include "reels3/symbol_entity_manager.h"

#include <vector>

namespace reels3::hot_seven {

// HotSeven's symbol table: the common keys plus the lucky wheel's segment tables, of which the set
// in force (the day's strategy index, read once for reels and wheel alike) is selected.
class HotSevenSymbolEntityManager
    : public SceneRoleFactory<HotSevenSymbolEntityManager, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeGhost = "ghost";
    static constexpr const char* CategoryTypeCherry = "cherry";
    static constexpr const char* CategoryTypeScatter = "scatter";
    static constexpr const char* CategoryTypeHotRed = "hot_red";
    static constexpr const char* CategoryTypeHotBlue = "hot_blue";
    static constexpr const char* CategoryTypeHotYellow = "hot_yellow";
    static constexpr const char* CategoryTypeRed = "red";
    static constexpr const char* CategoryTypeBlue = "blue";
    static constexpr const char* CategoryTypeYellow = "yellow";

    std::vector<std::vector<int>> luckyWheelMultiplier;
    std::vector<std::vector<int>> luckyWheelProbability;
    std::vector<int> SelectedLuckyWheelMultiplier;
    std::vector<int> SelectedLuckyWheelProbability;

    HotSevenSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // The larger of the centre sevens and the scatters anywhere on the first two reels.
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override { return symbolIsSeven(symbolIdx); }
    int ScatterCntForResult(const std::vector<std::vector<int>>& resultMatrix) override;

    bool symbolIsScatter(int symbolID) const;
    bool symbolIsSeven(int symbolID) const;
    void setLuckyWheelProperty(int wheelIndex);

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::hot_seven
