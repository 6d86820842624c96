#pragma once

#include "reels3_themes_respin/respin_roles.h"

namespace reels3::lucky_wild {

// LuckyWild's symbol table: the common keys, checked so that no chain of wild respins can be
// endless (`checkThemeRules`). The third reel anticipates centre wilds and sevens on the first two,
// but never while it is held in a respin, since only its own stop would end the anticipation.
class LuckyWildSymbolEntityManager : public RespinSymbolTable<LuckyWildSymbolEntityManager> {
public:
    void fetchSymbolDataForScene(std::string_view sceneName) override;
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::lucky_wild
