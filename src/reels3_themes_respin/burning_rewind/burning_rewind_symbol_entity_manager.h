#pragma once

#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/respin_roles.h"

#include <vector>

namespace reels3::burning_rewind {

// BurningRewind's symbol table: the common keys plus the rewind chances of each set (the set in
// force is selected with the reels) and the win ratio and divisor that reduce them. Wilds and sevens
// in the centres of the first two reels make the third anticipate.
class BurningRewindSymbolEntityManager : public RespinSymbolTable<BurningRewindSymbolEntityManager> {
public:
    RewindTables rewind;
    std::vector<float> selectedRewindProbability;

    void fetchSymbolDataForScene(std::string_view sceneName) override;

    bool symbolIsType(int symbolID, std::string_view type) const;
    bool symbolCategoryContainsType(int symbolID, std::string_view type) const;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

} // namespace reels3::burning_rewind
