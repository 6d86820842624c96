#pragma once

#include "reels3/symbol_entity_manager.h"

namespace reels3::lucky_wild {

// LuckyWild's symbol table: the common keys, checked so that no chain of wild respins can be
// endless (`checkThemeRules`). The third reel anticipates centre wilds and sevens on the first two,
// but never while it is held in a respin, since only its own stop would end the anticipation.
class LuckyWildSymbolEntityManager
    : public SceneRoleFactory<LuckyWildSymbolEntityManager, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";

    LuckyWildSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    bool symbolIsSeven(int symbolID) const;
    bool symbolIsWild(int symbolID) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::lucky_wild
