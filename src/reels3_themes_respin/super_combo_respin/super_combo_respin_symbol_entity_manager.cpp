/*
 * Reads the respin stop weights beside the normal ones and builds from the selected set the stop
 * lists for respins.
 */
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_symbol_entity_manager.h"

#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"

namespace reels3::super_combo_respin {

void SuperComboRespinSymbolEntityManager::fetchSymbolDataForScene(std::string_view sceneName) {
    if (!readConfiguration(sceneName)) return;
    setWheelWeightList(selectedSetIndex);
}

engine::Result<void> SuperComboRespinSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    auto config = readMachineConfig(root);
    if (!config) return config.failure();
    auto maps = readFreeSpinMaps(root, *config);
    if (!maps) return maps.failure();
    allFreeSpinMaps = std::move(*maps);
    return {};
}

void SuperComboRespinSymbolEntityManager::setWheelWeightList(int index) {
    selectSet(index);
    // Both weight lists share one index, so if their sizes differ, or there are no sets, the
    // earlier respin selection stays.
    if (allFreeSpinMaps.size() != allMaps.size() || allFreeSpinMaps.empty()) return;
    selectedFreeSpinMap = allFreeSpinMaps[std::size_t(selectedSetIndex)];
    wheelIndexLocateListAtFreeSpin.clear();
    // Weights 2, 0, 1 become the stops 0, 0, 2, so an even pick from the list follows the weights.
    for (const auto& weights : selectedFreeSpinMap.base_map)
        wheelIndexLocateListAtFreeSpin.push_back(stopListFor(weights));
}

} // namespace reels3::super_combo_respin
