/*
 * Puts a symbol's picture on a tile, from a sharp sheet at rest or a blurred one on request.
 * SetImageForTile picks the sheet through the two getters, which load it at the first call and
 * hand out the stored copy afterwards.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_tile_manager.h"

#include "engine/assets/resources.h"

#include <string>

namespace reels3::triple_double_heart {

const std::vector<engine::SpritePtr>& TripleDoubleHeartTileManager::allSymbolSprites() {
    // A flag, not a test for an empty list, marks the load as done, so a sheet that came back
    // empty is not requested again at each tile.
    if (!loaded_) {
        sprites_ = engine::resources(world()).sprites(symbolSpritesPath);
        loaded_ = true;
    }
    return sprites_;
}

const std::vector<engine::SpritePtr>& TripleDoubleHeartTileManager::allSymbolBlurSprites() {
    if (!blurLoaded_) {
        blurSprites_ = engine::resources(world()).sprites(std::string(symbolSpritesPath) + "_blur");
        blurLoaded_ = true;
    }
    return blurSprites_;
}

void TripleDoubleHeartTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    // The id and the blur state are recorded before the image is checked, so a tile without a base
    // image still knows its symbol.
    targetTile.currentSymbolID = symbolID;
    if (targetTile.additionImage) targetTile.additionImage->setEnabled(false);
    targetTile.isBlur = blur;
    if (!targetTile.baseImage) return;
    const auto& sheet = blur ? allSymbolBlurSprites() : allSymbolSprites();
    // A symbol the sheet has no picture for shows nothing rather than a plain rectangle.
    const bool known = symbolID >= 0 && symbolID < static_cast<int>(sheet.size());
    targetTile.baseImage->setSprite(known ? sheet[static_cast<std::size_t>(symbolID)] : nullptr);
    targetTile.baseImage->setEnabled(known);
}

void TripleDoubleHeartTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

} // namespace reels3::triple_double_heart
