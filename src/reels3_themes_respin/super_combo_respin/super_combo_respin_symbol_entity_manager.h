#pragma once

#include "reels3/symbol_entity_manager.h"

#include <vector>

namespace reels3::super_combo_respin {

// SuperComboRespin's symbol table: the common keys plus a second set of stop weights per reel set,
// "freespin_map", which the reels draw from during a respin chain. The day's set index picks both.
class SuperComboRespinSymbolEntityManager
    : public SceneRoleFactory<SuperComboRespinSymbolEntityManager, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeCherry = "cherry";
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";

    // Respin stop weights, in the order of `allMaps`.
    std::vector<MapData> allFreeSpinMaps;
    MapData selectedFreeSpinMap;
    // Per reel, every strip position repeated as often as its respin weight.
    std::vector<std::vector<int>> wheelIndexLocateListAtFreeSpin;

    SuperComboRespinSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // Centre wilds and sevens on the first two reels.
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    bool symbolIsSeven(int symbolID) const;
    bool symbolIsWild(int symbolID) const;
    // Makes the set in force for both weight lists.
    void setWheelWeightList(int index);

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::super_combo_respin
