#pragma once

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"
#include "reels3_themes_bonus/strip_line_manager.h"

#include "reels3/slot_line_manager.h"
#include "reels3/slot_tile.h"
#include "reels3_themes_bonus/brightness_tile_view.h"

#include "engine/assets/resources.h"

#include <string>

namespace reels3::merry_chirsmas {

// MerryChirsmas's reels: large tiles, the strips and weighted stops of the set in force, a halo on
// every reel as it stops; and, before each paid spin, the gifts that flew to the collector are
// cleared from their tiles.
class MerryChirsmasLineManager
    : public StripLineManager<MerryChirsmasLineManager, MerryChirsmasSymbolEntityManager> {
public:
    void Init() override { initTiles({1.5f, 1.5f, 1.5f}); }
    void OnBeforeSpin();

protected:
    void onStart() override;
    void onDestroy() override;
};
// Draws MerryChirsmas's symbols by name from "fire_cannon/圣诞主题/符号/" ("wild" with its
// multiplier overlay, "seven", "bar_<id>", "seven_bar"), and the gifts they carry: each symbol fed
// into a tile carries one with chance 1 / r; a gift follows its symbol cell by cell during a roll.
class MerryChirsmasTileManager : public SceneRoleFactory<MerryChirsmasTileManager, SlotTileManager> {
public:
    static constexpr const char* giftSheetPath = "fire_cannon/圣诞主题/chrismax_plugin";
    static constexpr int giftSpriteIndex = 4;
    static constexpr int blurGiftSpriteIndex = 5;
    static constexpr float giftSize = 50;

    MerryChirsmasTileManager() { SymbolSpriteBasePath = "fire_cannon/圣诞主题/符号/"; }

    void SetImageForTile(int symbolID, bool blur, SlotTile& tile) override;
    std::string BaseImageStringFor(int symbolID) override;
    std::string addtionImageStringFor(int symbolID) override;
    bool addtionImageEnableFor(int symbolID) override;
    void SymbolAnimation(SlotTile& tile) override;
    void ExtraOperationToCopy(SlotTile& target, SlotTile& toCopy, bool blur) override;

    bool SendGifts();
    void sendGiftToTile(SlotTile& tile, bool blur);
    void cleanTileOthersImage(SlotTile& tile);
    engine::SpritePtr giftSprite();
    engine::SpritePtr blurGiftSprite();

private:
    engine::SpritePtr gift_;
    engine::SpritePtr blurgift_;
};

// A tile's win pulse, which also lights the gift it still carries.
class MerryChirsmasSlotTileView : public BrightnessTileView {
public:
    void AnimateTile() override;
    void CancelAnimateTile() override;
};

// Whether reel `reel` rests with a real symbol in the centre whose tile carries a gift.
bool hasCentreGift(int reel);
// The centre gifts of the resting reels.
int centreGiftCount();

} // namespace reels3::merry_chirsmas
