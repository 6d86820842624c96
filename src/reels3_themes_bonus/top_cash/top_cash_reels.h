#pragma once

#include "reels3_themes_bonus/strip_line_manager.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"

#include "toolkit/animation/material_property_animation.h"

#include <vector>

namespace reels3::top_cash {

// TopCash's reels: the strips and weighted stops of the set in force, a halo on every reel as it
// stops, and the special stop sound and a short halo while the centre row shows sevens reel after
// reel.
class TopCashLineManager : public SevensLineManager<TopCashLineManager, TopCashSymbolEntityManager> {
public:
    void Init() override { initTiles({1.1f, 1.1f, 1.1f}); }
};
// Draws TopCash's symbols from the sprite sheets "fire_cannon/TopCash/symbols" and ".._blur",
// sprite number = symbol id; the bonus symbol (6) also shows sprite 7 on its overlay.
class TopCashTileManager : public SceneRoleFactory<TopCashTileManager, SlotTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/TopCash/symbols";

    std::vector<engine::SpritePtr> allSymbolSprites;
    std::vector<engine::SpritePtr> allSymbolBlurSprites;

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;
};

// A tile's pulses: the win pulse on the reel's brightness material, and the bonus symbol's own
// pulse (its overlay on the bonus material), which the payline display's cancels leave alone until
// the next spin.
class TopCashSlotTileView : public SlotTileView {
public:
    static constexpr const char* materialsPath = "fire_cannon/Materials/亮度_遮罩";
    static constexpr const char* additionMaterialPath = "fire_cannon/Materials/亮度_遮罩_topcash_Bonus";

    engine::MaterialPtr brightnessMaterial;
    engine::MaterialPtr addtionMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> materialController;
    engine::Ref<toolkit::MaterialPropertyAnimation> addtionMaterialController;
    bool markAsDontCancel = false;

    void AnimateTile() override;
    void CancelAnimateTile() override;
    void AnimateBonusTile();
    void CancelAnimateTileAnyway();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::MaterialPtr reelMaterial();
    void clearMaterials();
};

} // namespace reels3::top_cash
