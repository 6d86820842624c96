#pragma once

#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"

#include "reels3/symbol_entity_manager.h"

#include <vector>

namespace reels3::burning_rewind {

// BurningRewind's symbol table: the common keys plus the rewind chances of each set (the set in
// force is selected with the reels) and the win ratio and divisor that reduce them.
class BurningRewindSymbolEntityManager
    : public SceneRoleFactory<BurningRewindSymbolEntityManager, SymbolEntityManager> {
public:
    RewindTables rewind;
    std::vector<float> selectedRewindProbability;

    BurningRewindSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // Wilds and sevens in the centres of the first two reels.
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    bool symbolIsType(int symbolID, std::string_view type) const;
    bool symbolIsSeven(int symbolID) const;
    bool symbolIsWild(int symbolID) const;
    bool symbolCategoryContainsType(int symbolID, std::string_view type) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;

private:
    const SymbolEntity* symbol(int id) const;
};

} // namespace reels3::burning_rewind
