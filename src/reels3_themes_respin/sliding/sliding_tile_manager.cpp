/*
 * Puts a symbol's sprite on a tile and starts the tile's own animation. A sheet that is still
 * empty is loaded on the next draw that needs it.
 */
#include "reels3_themes_respin/sliding/sliding_tile_manager.h"

namespace reels3::sliding {

void SlidingTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    auto& sprites = blur ? allSymbolBlurSprites : allSymbolSprites;
    if (sprites.empty()) sprites = loadSprites(blur);
    // The id is recorded before the checks below, so it stays current even when no sprite can be
    // drawn.
    targetTile.currentSymbolID = symbolID;
    if (targetTile.additionImage) targetTile.additionImage->setEnabled(false);
    targetTile.isBlur = blur;
    if (!targetTile.baseImage || symbolID < 0 || symbolID >= int(sprites.size())) return;
    targetTile.baseImage->setSprite(sprites[std::size_t(symbolID)]);
    if (nativeSize()) targetTile.baseImage->setNativeSize();
}

void SlidingTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

} // namespace reels3::sliding
