#pragma once

#include "reels3/symbol_entity_manager.h"

#include <vector>

namespace reels3::fire_cannon {

// FireCannon's symbol table: the common keys plus "upgradeNumber", the fire counts one cannon
// feature draws from (one list for every set).
class FireCannonSymbolEntityManager
    : public SceneRoleFactory<FireCannonSymbolEntityManager, SymbolEntityManager> {
public:
    std::vector<int> upgradeNumber;

    FireCannonSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // Wilds (cannons included) and sevens in the centres of the first two reels.
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    bool symbolIsType(int id, std::string_view type) const;
    bool symbolIsSeven(int id) const;
    bool symbolIsBar(int id) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;

private:
    const SymbolEntity* symbol(int id) const;
};

} // namespace reels3::fire_cannon
