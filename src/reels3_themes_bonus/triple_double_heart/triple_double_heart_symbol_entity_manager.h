#pragma once

#include "reels3/symbol_entity_manager.h"

namespace reels3::triple_double_heart {

inline constexpr const char* sceneName = "TripleDoubleHeart";

// TripleDoubleHeart's symbol table: the common keys plus the scatter pays, the two free-spin tables
// and the free-spin win multiplier. It is the machine with the free-spin feature: scatters anywhere
// pay and award free spins, and hearts, sevens and scatters drive the anticipation.
class TripleDoubleHeartSymbolEntityManager
    : public SceneRoleFactory<TripleDoubleHeartSymbolEntityManager, SymbolEntityManager> {
public:
    TripleDoubleHeartSymbolEntityManager();

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;
    int ScatterCntForResult(const std::vector<std::vector<int>>& matrix) override;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::triple_double_heart
