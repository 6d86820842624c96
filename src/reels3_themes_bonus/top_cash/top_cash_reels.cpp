/*
 * Chooses the sprites of a TopCash tile and pulses the tile by putting a brightness material on
 * its images and animating that material's "_Brightness". A win pulse and a bonus pulse share the
 * view's reel material and controller. The bonus pulse sets `markAsDontCancel`, which turns
 * `CancelAnimateTile` into a no-op until the will-spin event calls `CancelAnimateTileAnyway`.
 */
#include "reels3_themes_bonus/top_cash/top_cash_reels.h"

#include "reels3_themes_bonus/top_cash/top_cash_rules.h"

#include "reels3/game_event_handler.h"
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"

#include <string>

namespace reels3::top_cash {

void TopCashTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    auto& resources = engine::resources(world());
    // The sheets are loaded at the first tile drawn and kept; a sheet that came back empty is
    // asked for again on the next call.
    if (allSymbolSprites.empty()) allSymbolSprites = resources.sprites(symbolSpritesPath);
    if (allSymbolBlurSprites.empty())
        allSymbolBlurSprites = resources.sprites(std::string(symbolSpritesPath) + "_blur");
    targetTile.currentSymbolID = symbolID;
    targetTile.isBlur = blur;
    const auto& sprites = blur ? allSymbolBlurSprites : allSymbolSprites;
    const bool overlay = symbolID == overlaySymbol && int(sprites.size()) > overlaySprite;
    // Set on every call in both directions, so a tile that changes from the bonus symbol to
    // another loses its overlay.
    if (targetTile.additionImage) {
        targetTile.additionImage->setEnabled(overlay);
        if (overlay) targetTile.additionImage->setSprite(sprites[overlaySprite]);
    }
    // An id outside the sheet, such as -1, leaves the old picture standing, although
    // `currentSymbolID` has already changed.
    if (targetTile.baseImage && symbolID >= 0 && symbolID < int(sprites.size()))
        targetTile.baseImage->setSprite(sprites[std::size_t(symbolID)]);
}

void TopCashTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

void TopCashSlotTileView::onStart() {
    materialController = owner().get<toolkit::MaterialPropertyAnimation>();
    if (!materialController) materialController = owner().add<toolkit::MaterialPropertyAnimation>();
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &TopCashSlotTileView::CancelAnimateTileAnyway);
}

void TopCashSlotTileView::onDestroy() {
    // Must name the same object and method as the `add` in `onStart`, so the hub drops this view
    // before it is gone.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &TopCashSlotTileView::CancelAnimateTileAnyway);
}

// Picks the material by the reel's index, so a tile on reel 2 uses the path ending in 2. The
// result is cached; while the tile has no line it returns null, and the next call tries again.
engine::MaterialPtr TopCashSlotTileView::reelMaterial() {
    if (!brightnessMaterial && attachedTile && attachedTile->attachLine)
        brightnessMaterial = engine::resources(world()).material(
            std::string(materialsPath) + std::to_string(attachedTile->attachLine->indexAtSlot));
    return brightnessMaterial;
}

void TopCashSlotTileView::clearMaterials() {
    if (!attachedTile) return;
    if (attachedTile->baseImage) attachedTile->baseImage->material = nullptr;
    if (attachedTile->additionImage && attachedTile->additionImage->enabled())
        attachedTile->additionImage->material = nullptr;
}

void TopCashSlotTileView::AnimateTile() {
    auto pulse = reelMaterial();
    if (!attachedTile || !pulse || !materialController) return;
    if (attachedTile->baseImage) attachedTile->baseImage->material = pulse;
    if (attachedTile->additionImage && attachedTile->additionImage->enabled())
        attachedTile->additionImage->material = pulse;
    // The callback can run long after this call, so it holds a `Ref` and tests it before touching
    // the view.
    engine::Ref<TopCashSlotTileView> self(this);
    materialController->AnimationFloatProperty(
        pulse, "_Brightness", 2.5f, 0.8f, 0.25f, 1024,
        [self] {
            if (self) self->clearMaterials();
        },
        0, true, 1);
}

void TopCashSlotTileView::AnimateBonusTile() {
    // Must come before the mark is set: with the mark up, the cancel would return at once and a
    // running win pulse would not be cleared.
    CancelAnimateTile();
    markAsDontCancel = true;
    auto pulse = reelMaterial();
    if (!attachedTile || !pulse || !materialController) return;
    if (!addtionMaterial) addtionMaterial = engine::resources(world()).material(additionMaterialPath);
    if (attachedTile->baseImage) attachedTile->baseImage->material = pulse;
    const bool overlay = attachedTile->additionImage && attachedTile->additionImage->enabled();
    if (overlay) attachedTile->additionImage->material = addtionMaterial;
    engine::Ref<TopCashSlotTileView> self(this);
    materialController->AnimationFloatProperty(
        pulse, "_Brightness", 1, 0.3f, 0.25f, 102400,
        [self] {
            if (self) self->clearMaterials();
        },
        0, true, 1);
    if (!overlay || !addtionMaterial) return;
    // The overlay pulses on another material with other figures, so it needs a second controller,
    // on its own node. It passes no callback because the base pulse's callback clears both images.
    if (!addtionMaterialController) {
        auto node = attachedTile->additionImage->node();
        addtionMaterialController = node->get<toolkit::MaterialPropertyAnimation>();
        if (!addtionMaterialController)
            addtionMaterialController = node->add<toolkit::MaterialPropertyAnimation>();
    }
    addtionMaterialController->AnimationFloatProperty(addtionMaterial, "_Brightness", 2.5f, 0.8f, 0.25f,
                                                      102400, nullptr, 0.125f, true, 1);
}

void TopCashSlotTileView::CancelAnimateTile() {
    if (markAsDontCancel) return;
    clearMaterials();
    if (materialController) materialController->cancelInvoke();
    if (addtionMaterialController) addtionMaterialController->cancelInvoke();
}

void TopCashSlotTileView::CancelAnimateTileAnyway() {
    // The mark has to drop first, or the call below would do nothing.
    markAsDontCancel = false;
    CancelAnimateTile();
}

} // namespace reels3::top_cash
