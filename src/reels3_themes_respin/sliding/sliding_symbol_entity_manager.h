#pragma once

#include "reels3/symbol_entity_manager.h"
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include <string>
#include <string_view>

namespace reels3::sliding {

// The symbol table the sliding machines share: the common keys of the machine file, checked on
// reading (a download that fails the check, or a theme's own check, is replaced by the built-in
// file), the day's set, the win levels {10, 20, 40, 65536} and the symbol tests. Wilds and sevens
// in the centre of the first two reels lengthen the third reel's roll; which symbols count as a
// seven is the theme's (`symbolIsSeven`).
class SlidingSymbolEntityManager : public SymbolEntityManager {
public:
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";

    SlidingSymbolEntityManager() { animationLevel = {10, 20, 40, 65536}; }

    void fetchSymbolDataForScene(std::string_view sceneName) override;
    // The wilds and sevens in the centre of the outcomes given (the first two reels).
    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override;
    // Any wild, whatever its categories, and the theme's sevens.
    bool symbolCanTriggerAnticipation(int symbolIdx) override;

    bool symbolIsType(int symbolIdx, std::string_view type) const;
    bool symbolCategoryContainsType(int symbolIdx, std::string_view type) const;
    bool symbolIsWild(int symbolIdx) const;
    virtual bool symbolIsSeven(int symbolIdx) const;
    // Where the symbols slide for this window.
    virtual SlidePlan slidePlan(const Window& window) const = 0;

    // The reels' windows now (top, centre, bottom each), as the settle scores them.
    static Window currentWindow();

protected:
    // The symbol with that id, or none.
    const SymbolEntity* symbol(int symbolIdx) const { return symbolOf(symbols, symbolIdx); }
};

} // namespace reels3::sliding
