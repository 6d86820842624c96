/*
 * Shows the picture of one payline at a time and marks its symbols by tinting the tiles. The
 * pictures are created once, at start or, if that did not succeed, when a payline is first to be
 * shown. The reset methods hide the pictures and give the tiles their white tint back.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_payline_symbol_manager.h"

#include "reels3/slot_tile.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <string>

namespace reels3::triple_double_heart {

void TripleDoubleHeartPaylineSymbolManager::onStart() {
    setUpPaylineImages();
}

void TripleDoubleHeartPaylineSymbolManager::setUpPaylineImages() {
    // The list stays empty until the pictures are in place, so an early return below lets a later
    // call try again.
    if (!paylineImages.empty()) return;
    auto& world = engine::World::current();
    auto container = world.find("Canvas/slotMachineObject/LineContainer");
    if (!container) return;
    auto lines = engine::resources(world).instantiate(paylinesPath, container);
    if (!lines) return;
    lines->setLocalScale(1);
    lines->setAnchoredPosition({0, 0});
    for (int k = 1; k <= paylineCount; ++k) {
        auto node = lines->find(std::to_string(k));
        // A missing child still gets an empty entry, which keeps index and payline in step: child
        // "3" is always entry 2.
        paylineImages.push_back(node ? node->get<engine::Image>() : engine::Ref<engine::Image>());
    }
}

void TripleDoubleHeartPaylineSymbolManager::HandlePaylineDisplay(int lineIdx) {
    setUpPaylineImages();
    // Goes through the whole list, so the picture shown before is hidden in the same pass; an
    // index outside the list hides them all.
    for (int k = 0; k < int(paylineImages.size()); ++k)
        if (auto& image = paylineImages[std::size_t(k)]) image->setEnabled(k == lineIdx);
}

void TripleDoubleHeartPaylineSymbolManager::tint(SlotTile& tile, engine::Color color) {
    if (tile.baseImage) tile.baseImage->setColor(color);
    // An addition image that is switched off keeps its colour.
    if (tile.additionImage && tile.additionImage->enabled()) tile.additionImage->setColor(color);
}

void TripleDoubleHeartPaylineSymbolManager::HandleSymbolAtPayline(SlotTile& symbolTile) {
    tint(symbolTile, engine::colors::white);
}

void TripleDoubleHeartPaylineSymbolManager::HandleSymbolNotAtPayline(SlotTile& symbolTile) {
    tint(symbolTile, dimmed);
}

void TripleDoubleHeartPaylineSymbolManager::ResetPayline() {
    for (auto& image : paylineImages)
        if (image) image->setEnabled(false);
}

void TripleDoubleHeartPaylineSymbolManager::ResetTiles(const ResultTiles& resultTiles) {
    for (const auto& reel : resultTiles)
        for (const auto& tile : reel)
            if (tile) tint(*tile, engine::colors::white);
}

} // namespace reels3::triple_double_heart
