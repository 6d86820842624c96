#pragma once

#include "reels3_themes_bonus/brightness_tile_view.h"

#include "reels3_themes_respin/respin_roles.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_symbol_entity_manager.h"

#include <vector>

namespace reels3::super_combo_respin {

// SuperComboRespin's reels: larger tiles, the strips of the set in force, stops drawn from the
// respin weights while a chain runs, a short halo and the special stop sound while the centre row
// shows sevens reel after reel, and the win halo in the respin colours during a chain.
class SuperComboRespinLineManager
    : public CentreSevensLineManager<SuperComboRespinLineManager, SuperComboRespinSymbolEntityManager> {
public:
    void LineFinishSpinCheck(int indexAtSlot) override;
    int randomLocationForIndex(int indexAtSlot) override;
};

// Draws SuperComboRespin's symbols from "fire_cannon/SuperComboRespin/symbols" and ".._blur",
// picture number = symbol id.
class SuperComboRespinTileManager : public SheetTileManager<SuperComboRespinTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/SuperComboRespin/symbols";

protected:
    std::string sheetPath() const override { return symbolSpritesPath; }
};

// A tile's win pulse on its reel's brightness material, until the next spin.
class SuperComboRespinSlotTileView : public BrightnessTileView {};

} // namespace reels3::super_combo_respin
