/*
 * Pulses a tile by putting the brightness material on its images and handing `pulse` a callback
 * that takes it off again. Which images pulse follows from what the tile manager left enabled: the
 * base image, or the stack copies.
 */
#include "reels3_themes_bonus/america_flag/america_flag_slot_tile_view.h"

namespace reels3::america_flag {

void AmericaFlagSlotTileView::AnimateTile() {
    if (!attachedTile) return;
    // An enabled base image means a plain symbol or a stack drawn as a single picture.
    if (attachedTile->baseImage && attachedTile->baseImage->enabled()) {
        BrightnessTileView::AnimateTile();
        return;
    }
    if (!brightnessMaterial()) return;
    auto tile = attachedTile;
    bool any = false;
    for (auto& image : tile->otherImages)
        if (image && image->enabled()) {
            image->material = brightnessMaterial();
            any = true;
        }
    if (!any) return;
    // The callback has its own tile handle, so a later change of `attachedTile` does not redirect
    // it.
    pulse([tile] {
        if (!tile) return;
        for (auto& image : tile->otherImages)
            if (image && image->enabled()) image->material = nullptr;
    });
}

void AmericaFlagSlotTileView::AnimateOtherImage(int idx) {
    if (!attachedTile || idx < 0 || idx >= static_cast<int>(attachedTile->otherImages.size())) return;
    auto image = attachedTile->otherImages[static_cast<std::size_t>(idx)];
    if (!image || !brightnessMaterial()) return;
    image->material = brightnessMaterial();
    pulse([image] {
        if (image) image->material = nullptr;
    });
}

void AmericaFlagSlotTileView::CancelAnimateTile() {
    if (attachedTile)
        for (auto& image : attachedTile->otherImages)
            if (image && image->enabled()) image->material = nullptr;
    BrightnessTileView::CancelAnimateTile();
}

} // namespace reels3::america_flag
