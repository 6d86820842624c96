/*
 * Draws a symbol or a stack on a tile by switching images on and off. `SetImageForTile` hides the
 * extra images first, then either shows one sprite on the base image or passes a stack entry to
 * `SetAAAImageForTile`, which lights some of three copies made on first need. Sprites come from
 * two sheets, plain and blurred, each loaded on first use. The enabled flags left here also decide
 * what the tile's view pulses.
 */
#include "reels3_themes_bonus/america_flag/america_flag_tile_manager.h"

#include "engine/assets/resources.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_tile_view.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"

#include <string>

namespace reels3::america_flag {

namespace {

// Shows the sprite, or nothing where the sheet has no picture for the symbol.
void show(engine::Image& image, engine::SpritePtr sprite) {
    image.setEnabled(sprite != nullptr);
    image.setSprite(std::move(sprite));
}

} // namespace

const std::vector<engine::SpritePtr>& AmericaFlagTileManager::allSymbolSprites() {
    // A flag, not an empty list, marks the load as done, so a sheet with no sprites is not fetched
    // again at every call.
    if (!loaded_) {
        privateSprites = engine::resources(world()).sprites(symbolSpritesPath);
        loaded_ = true;
    }
    return privateSprites;
}

const std::vector<engine::SpritePtr>& AmericaFlagTileManager::allSymbolBlurSprites() {
    if (!blurLoaded_) {
        privateBlurSprites = engine::resources(world()).sprites(std::string(symbolSpritesPath) + "_blur");
        blurLoaded_ = true;
    }
    return privateBlurSprites;
}

engine::SpritePtr AmericaFlagTileManager::spriteFor(int symbol, bool blur) {
    const auto& sheet = blur ? allSymbolBlurSprites() : allSymbolSprites();
    if (symbol < 0 || symbol >= static_cast<int>(sheet.size())) return nullptr;
    return sheet[static_cast<std::size_t>(symbol)];
}

void AmericaFlagTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& tile) {
    // For a stack this stores the whole entry, form digit included, not just the symbol.
    tile.currentSymbolID = symbolID;
    if (tile.additionImage) tile.additionImage->setEnabled(false);
    // A tile that showed a stack before would otherwise keep its copies lit round a plain symbol.
    for (auto& image : tile.otherImages)
        if (image) image->setEnabled(false);
    tile.isBlur = blur;
    if (isStackEntry(symbolID)) {
        SetAAAImageForTile(symbolID, blur, tile);
        return;
    }
    if (tile.baseImage) show(*tile.baseImage, spriteFor(symbolID, blur));
}

void AmericaFlagTileManager::SetAAAImageForTile(int symbolID, bool blur, SlotTile& tile) {
    if (tile.otherImages.empty()) InitOthersImageForTile(tile);
    // The base image must go dark for a stack drawn as copies: the view's `AnimateTile` picks the
    // base pulse whenever that image is enabled.
    if (tile.baseImage) tile.baseImage->setEnabled(false);
    const auto sprite = spriteFor(stackSymbol(symbolID), blur);
    // Which of the copies above, on and below the cell show the stack.
    bool copies[3] = {false, false, false};
    // Entry 3412 has symbol 4 and form 2, so all three copies light; 3410 has form 0 and falls to
    // the default, which turns the base image back on.
    switch (stackForm(symbolID)) {
    case startsHere:
        copies[1] = copies[2] = true;
        break;
    case fillsWindow:
        copies[0] = copies[1] = copies[2] = true;
        break;
    case endsHere:
        copies[0] = copies[1] = true;
        break;
    default:
        if (tile.baseImage) show(*tile.baseImage, sprite);
        break;
    }
    for (std::size_t i = 0; i < tile.otherImages.size() && i < 3; ++i)
        if (auto& image = tile.otherImages[i]) {
            if (copies[i])
                show(*image, sprite);
            else
                image->setEnabled(false);
        }
}

void AmericaFlagTileManager::InitOthersImageForTile(SlotTile& tile) {
    // Without this a second call would append three more copies, out of reach of the loop that
    // lights the first three.
    if (!tile.otherImages.empty()) return;
    const auto size = tile.owner().rect().size();
    for (int i = 0; i < 3; ++i) {
        auto node = tile.owner().addChild("stack" + std::to_string(i));
        node->setLocalScale({1, 1, 1});
        node->setSizeDelta(size);
        // Offsets count in tile heights, so the spacing follows the size the tile has when the
        // copies are made.
        node->setAnchoredPosition({0, otherImageOffsets[i] * size.y});
        auto image = node->add<engine::Image>();
        image->preserveAspect = true;
        image->setEnabled(false);
        tile.otherImages.push_back(image);
    }
}

void AmericaFlagTileManager::SymbolAnimation(SlotTile& tile) {
    if (tile.viewController) tile.viewController->AnimateTile();
}

void AmericaFlagTileManager::otherImageAnimationAtIndex(SlotTile& tile, int idx) {
    // Until a stack has been shown on the tile it has no copies from here, and an index without a
    // copy is ignored.
    if (idx < 0 || idx >= static_cast<int>(tile.otherImages.size())) return;
    if (auto view = tile.owner().get<AmericaFlagSlotTileView>()) view->AnimateOtherImage(idx);
}

} // namespace reels3::america_flag
