#pragma once

#include "reels3_themes_bonus/brightness_tile_view.h"

#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"

#include <vector>

namespace reels3::super_combo_respin {

// SuperComboRespin's reels: larger tiles, the strips of the set in force, stops drawn from the
// respin weights while a chain runs, a short halo and the special stop sound while the centre row
// shows sevens reel after reel, and the win halo in the respin colours during a chain.
class SuperComboRespinLineManager : public SceneRoleFactory<SuperComboRespinLineManager, SlotLineManager> {
public:
    void Init() override;
    void LineFinishSpinCheck(int indexAtSlot) override;
    std::vector<int> selectdWheelAt(int indexAtSlot) override;
    int randomLocationForIndex(int indexAtSlot) override;
    bool ShouldLineHaloAnimate(int indexAtSlot) override;
    void ShowLineHaloAnimation(int indexAtSlot) override;
};

// Draws SuperComboRespin's symbols from "fire_cannon/SuperComboRespin/symbols" and ".._blur",
// picture number = symbol id.
class SuperComboRespinTileManager : public SceneRoleFactory<SuperComboRespinTileManager, SlotTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/SuperComboRespin/symbols";

    std::vector<engine::SpritePtr> allSymbolSprites;
    std::vector<engine::SpritePtr> allSymbolBlurSprites;

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;
};

// A tile's win pulse on its reel's brightness material, until the next spin.
class SuperComboRespinSlotTileView : public BrightnessTileView {};

} // namespace reels3::super_combo_respin
