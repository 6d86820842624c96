#pragma once

#include "reels3_themes_respin/respin_roles.h"

#include <vector>

namespace reels3::super_combo_respin {

// SuperComboRespin's symbol table: the common keys plus a second set of stop weights per reel set,
// "freespin_map", which the reels draw from during a respin chain. The day's set index picks both.
class SuperComboRespinSymbolEntityManager : public RespinSymbolTable<SuperComboRespinSymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeCherry = "cherry";

    // Respin stop weights, in the order of `allMaps`.
    std::vector<MapData> allFreeSpinMaps;
    MapData selectedFreeSpinMap;
    // Per reel, every strip position repeated as often as its respin weight.
    std::vector<std::vector<int>> wheelIndexLocateListAtFreeSpin;

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // Makes the set in force for both weight lists.
    void setWheelWeightList(int index);

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::super_combo_respin
