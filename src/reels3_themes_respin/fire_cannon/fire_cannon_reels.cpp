/*
 * Feeds the reels and draws the tiles from the symbol table of FireCannonSymbolEntityManager. The
 * line manager passes that table to shared helpers for a reel's strip and its weighted stop, while
 * the tile manager turns a symbol's type, categories and multiplier into picture names. Both look
 * the table up on each call and keep no copy, and both have a plain answer when it is missing: an
 * empty strip, stop 0 or no picture.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_reels.h"

#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "reels3/line_halo_mask.h"

namespace reels3::fire_cannon {

namespace {

// Null for an id outside the table or while no table exists. The pointer leads into the table's
// own vector, so use it at once and do not store it.
const SymbolEntity* symbolFor(int id) {
    auto table = FireCannonSymbolEntityManager::Instance();
    if (!table || id < 0 || id >= int(table->symbols.size())) return nullptr;
    return &table->symbols[std::size_t(id)];
}

} // namespace

void FireCannonLineManager::Init() {
    if (didInit) return;
    didInit = true;
    tileLocalScale = {tileScale, tileScale, tileScale};
}

void FireCannonLineManager::LineFinishSpinCheck(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, 0, 5);
}

std::vector<int> FireCannonLineManager::selectdWheelAt(int indexAtSlot) {
    auto table = FireCannonSymbolEntityManager::Instance();
    return table ? stripFrom(*table, indexAtSlot) : std::vector<int>{};
}

int FireCannonLineManager::randomLocationForIndex(int indexAtSlot) {
    auto table = FireCannonSymbolEntityManager::Instance();
    return table ? weightedStopFrom(*table, indexAtSlot) : 0;
}

void FireCannonTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    targetTile.currentSymbolID = symbolID;
    // The overlay goes off before anything else, so a tile reused for a symbol without one does
    // not keep the level of the symbol it showed before.
    if (targetTile.additionImage) targetTile.additionImage->setEnabled(false);
    targetTile.isBlur = blur;
    // The ghost has no picture: its cell stays empty rather than showing a blank sprite.
    const auto base = BaseImageStringFor(symbolID);
    if (targetTile.baseImage) targetTile.baseImage->setEnabled(!base.empty());
    if (!base.empty()) targetTile.setSpriteForBaseImage(base, blur);
    if (addtionImageEnableFor(symbolID))
        targetTile.setSpriteForAdditionImage(addtionImageStringFor(symbolID), blur);
}

std::string FireCannonTileManager::BaseImageStringFor(int symbolID) {
    auto symbol = symbolFor(symbolID);
    if (!symbol) return {};
    if (symbol->type == "wild") {
        // The cannon is tested before the wild, so a symbol with both categories shows the cannon.
        if (symbol->hasCategory(CategoryTypeCannon)) return "cannon";
        if (symbol->hasCategory(CategoryTypeWild)) return "wild";
        return {};
    }
    if (symbol->type != "normal") return {};
    const bool bar = symbol->hasCategory(CategoryTypeBar);
    const bool seven = symbol->hasCategory(CategoryTypeSeven);
    if (bar && seven) return "seven_bar";
    // Bars carry their id in the name, so each bar symbol has a picture of its own: id 14 draws
    // "bar_14".
    if (bar) return "bar_" + std::to_string(symbolID);
    if (seven) return "seven";
    return {};
}

std::string FireCannonTileManager::addtionImageStringFor(int symbolID) {
    auto symbol = symbolFor(symbolID);
    if (!symbol || symbol->type != "wild") return {};
    // Only a cannon of multiplier 1 gets the word overlay. A cannon of 3 gives "addition_3x", and
    // a plain wild of 1 gives "addition_1x".
    if (symbol->hasCategory(CategoryTypeCannon) && symbol->wildMultiplier == 1) return "addition_wild";
    if (symbol->hasCategory(CategoryTypeCannon) || symbol->hasCategory(CategoryTypeWild))
        return "addition_" + std::to_string(symbol->wildMultiplier) + "x";
    return {};
}

bool FireCannonTileManager::addtionImageEnableFor(int symbolID) {
    // Derived from the name, so a symbol has an overlay exactly when there is a picture name for
    // it.
    return !addtionImageStringFor(symbolID).empty();
}

} // namespace reels3::fire_cannon
