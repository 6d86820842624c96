/*
 * Maps symbol ids to pictures for the machine's tiles, keeping two sprite lists that are filled on
 * first use.
 */
#pragma once

#include "reels3/slot_tile.h"

#include "engine/ui/graphic.h"

#include <vector>

namespace reels3::triple_double_heart {

// Draws TripleDoubleHeart's symbols from its sprite sheets, indexed by symbol id.
class TripleDoubleHeartTileManager : public SceneRoleFactory<TripleDoubleHeartTileManager, SlotTileManager> {
public:
    // The blurred sheet's path is this one with "_blur" added, so both sheets must be renamed
    // together.
    static constexpr const char* symbolSpritesPath = "fire_cannon/TripleDoubleHeart/symbol";

    // Both getters return a reference to a member, valid only while this manager lives.
    const std::vector<engine::SpritePtr>& allSymbolSprites();
    const std::vector<engine::SpritePtr>& allSymbolBlurSprites();

    void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) override;
    void SymbolAnimation(SlotTile& targetTile) override;

private:
    std::vector<engine::SpritePtr> sprites_;
    std::vector<engine::SpritePtr> blurSprites_;
    bool loaded_ = false;
    bool blurLoaded_ = false;
};

} // namespace reels3::triple_double_heart
