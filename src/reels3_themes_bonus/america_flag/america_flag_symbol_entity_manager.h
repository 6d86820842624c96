#pragma once

#include "reels3/symbol_entity_manager.h"

namespace reels3::america_flag {

inline constexpr const char* sceneName = "AmericaFlag";

// AmericaFlag's symbol table: the common keys plus "s_payway_ordered" (payways matched reel by
// reel), strips with stacked runs, and sevens as the anticipation symbols.
class AmericaFlagSymbolEntityManager
    : public SceneRoleFactory<AmericaFlagSymbolEntityManager, SymbolEntityManager> {
public:
    AmericaFlagSymbolEntityManager();

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // The most sevens one payline holds on the first two reels.
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolID) override;

    bool symbolIsSeven(int symbolID) const;

protected:
    StripShape stripShape() const override { return StripShape::StackedRuns; }
};

} // namespace reels3::america_flag
