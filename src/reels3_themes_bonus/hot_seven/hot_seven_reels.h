#pragma once

#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"
#include "reels3_themes_bonus/strip_line_manager.h"

#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"

#include "toolkit/animation/material_property_animation.h"

#include <vector>

namespace reels3::hot_seven {

// HotSeven's reels: large tiles, the strips and weighted stops of the set in force, a halo on every
// reel as it stops, and the special stop sound and a short halo while the centre row shows sevens
// reel after reel.
class HotSevenLineManager : public SevensLineManager<HotSevenLineManager, HotSevenSymbolEntityManager> {
public:
    void Init() override { initTiles({1.5f, 1.5f, 1.5f}); }
};
// Draws HotSeven's symbols from the sprite folders "fire_cannon/HotSeven/symbol" and ".._blur",
// sprite number = symbol id.
class HotSevenTileManager : public SceneRoleFactory<HotSevenTileManager, SlotTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/HotSeven/symbol";

    std::vector<engine::SpritePtr> allSymbolSprites;
    std::vector<engine::SpritePtr> allSymbolBlurSprites;

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;
};

// A tile's win pulse: its images take the reel's brightness material, which pulses until the next
// spin.
class HotSevenSlotTileView : public SlotTileView {
public:
    static constexpr const char* materialsPath = "fire_cannon/Materials/亮度_遮罩";

    engine::MaterialPtr brightnessMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> materialController;

    void AnimateTile() override;
    void CancelAnimateTile() override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::MaterialPtr material();
    void setMaterial(const engine::MaterialPtr& material);
};

} // namespace reels3::hot_seven
