#pragma once

#include "reels3_themes_respin/respin_theme_support.h"

#include "reels3/line_halo_mask.h"
#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"
#include "reels3/symbol_entity_manager.h"

#include "engine/assets/resources.h"

#include <string>
#include <vector>

// Role classes that the respin machines share, each a template over the theme class (the
// per-scene singleton) and, where it reads one, the theme's symbol table.
namespace reels3 {

// A symbol table whose wilds (type "wild" with the single category "wild") and sevens make the
// third reel anticipate when they fill the centre of the first two.
template <class Theme>
class RespinSymbolTable : public SceneRoleFactory<Theme, SymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeSeven = "seven";
    static constexpr const char* CategoryTypeWild = "wild";
    static constexpr const char* CategoryTypeBar = "bar";
    static constexpr const char* CategoryTypeGhost = "ghost";

    RespinSymbolTable() { this->animationLevel = {10, 20, 40, 65536}; }

    int specialSymbolCntBeforeLine(const std::vector<std::vector<int>>& lineOutCome) override {
        return centreAnticipationCount(this->symbols, lineOutCome);
    }
    bool symbolCanTriggerAnticipation(int symbolIdx) override {
        const auto* symbol = symbolOf(this->symbols, symbolIdx);
        return symbol && anticipates(*symbol);
    }
    bool symbolIsSeven(int symbolID) const {
        const auto* symbol = symbolOf(this->symbols, symbolID);
        return symbol && isSeven(*symbol);
    }
    bool symbolIsWild(int symbolID) const {
        const auto* symbol = symbolOf(this->symbols, symbolID);
        return symbol && isPureWild(*symbol);
    }
};

// Reels with tiles at 1.2 times, the strips and weighted stops of the set in force, and a short halo
// with the special stop sound while the centre row shows sevens reel after reel.
template <class Theme, class Table>
class CentreSevensLineManager : public SceneRoleFactory<Theme, SlotLineManager> {
public:
    void Init() override {
        if (this->didInit) return;
        this->didInit = true;
        this->tileLocalScale = {1.2f, 1.2f, 1.2f};
        this->ghostDivideTile = 0.5f;
    }
    std::vector<int> selectdWheelAt(int indexAtSlot) override {
        auto table = Table::Instance();
        return table ? SlotLineManager::stripFrom(*table, indexAtSlot) : std::vector<int>{};
    }
    int randomLocationForIndex(int indexAtSlot) override {
        auto table = Table::Instance();
        return table ? this->weightedStopFrom(*table, indexAtSlot) : 0;
    }
    bool ShouldLineHaloAnimate(int indexAtSlot) override {
        auto table = Table::Instance();
        return table && centreSevensUpTo(table->symbols, indexAtSlot);
    }
    void ShowLineHaloAnimation(int indexAtSlot) override {
        if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(indexAtSlot, 0, 1);
    }
};

// Draws a theme's symbols from a sharp and a blurred sheet (`sheetPath()` and the same followed by
// "_blur"), picture number = symbol id, loaded on first use (none for an empty path); a win
// pulses the tile's view.
template <class Theme>
class SheetTileManager : public SceneRoleFactory<Theme, SlotTileManager> {
public:
    std::vector<engine::SpritePtr> allSymbolSprites;
    std::vector<engine::SpritePtr> allSymbolBlurSprites;

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override {
        auto& resources = engine::resources(this->world());
        if (const auto path = sheetPath(); !path.empty()) {
            if (allSymbolSprites.empty()) allSymbolSprites = resources.sprites(path);
            if (allSymbolBlurSprites.empty()) allSymbolBlurSprites = resources.sprites(path + "_blur");
        }
        showSymbolSprite(targetTile, blur ? allSymbolBlurSprites : allSymbolSprites, symbolID, blur);
    }
    void SymbolAnimation(SlotTile& targetTile) override {
        if (targetTile.viewController) targetTile.viewController->AnimateTile();
    }

protected:
    virtual std::string sheetPath() const = 0;
};

} // namespace reels3
