/*
 * Shows a tile's win by putting the reel's material on its pictures and animating that material's
 * brightness. The material goes on before the pulse starts and comes off in the pulse's completion
 * or, when a spin starts first, in the cancel that the view hooks to the spin event.
 */
#include "reels3_themes_bonus/brightness_tile_view.h"

#include "engine/assets/resources.h"
#include "reels3/game_event_handler.h"
#include "reels3/slot_line.h"

#include <string>

namespace reels3 {

void BrightnessTileView::onStart() {
    materialController = owner().get<toolkit::MaterialPropertyAnimation>();
    if (auto hub = GameEventHandler::Instance())
        spinSubscription_ = hub->onGameWillSpin.addFor(*this, [this] { CancelAnimateTile(); });
}

void BrightnessTileView::onDestroy() {
    if (auto hub = GameEventHandler::Instance(); hub && spinSubscription_)
        hub->onGameWillSpin.remove(spinSubscription_);
    SlotTileView::onDestroy();
}

// Null while the tile has no reel line, in which case a later call tries again; a line with index
// 2 loads the path ending in 2, and the result is then kept.
engine::MaterialPtr BrightnessTileView::brightnessMaterial() {
    if (!brightnessMaterial_ && attachedTile && attachedTile->attachLine)
        brightnessMaterial_ = engine::resources(world()).material(
            std::string(materialsPath) + std::to_string(attachedTile->attachLine->indexAtSlot));
    return brightnessMaterial_;
}

void BrightnessTileView::pulse(std::function<void()> done) {
    if (!materialController) return;
    materialController->AnimationFloatProperty(brightnessMaterial(), "_Brightness", 2.5f, 0.8f, 0.25f, 1024,
                                               std::move(done), 0, true, 1);
}

void BrightnessTileView::AnimateTile() {
    if (!attachedTile || !attachedTile->baseImage || !brightnessMaterial()) return;
    // The completion holds the tile itself rather than the view, and tests it because the tile may
    // be gone by then.
    auto tile = attachedTile;
    tile->baseImage->material = brightnessMaterial();
    if (tile->additionImage && tile->additionImage->enabled())
        tile->additionImage->material = brightnessMaterial();
    pulse([tile] {
        if (!tile) return;
        if (tile->baseImage) tile->baseImage->material = nullptr;
        // Cleared whether or not the overlay is enabled, as it may have been switched off since
        // the pulse began.
        if (tile->additionImage) tile->additionImage->material = nullptr;
    });
}

void BrightnessTileView::CancelAnimateTile() {
    if (!attachedTile) return;
    if (attachedTile->baseImage) attachedTile->baseImage->material = nullptr;
    if (attachedTile->additionImage && attachedTile->additionImage->enabled())
        attachedTile->additionImage->material = nullptr;
    // Stops the pulse without its completion.
    if (materialController) materialController->cancelInvoke();
}

} // namespace reels3
