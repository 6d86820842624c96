/*
 * Dresses the reel tiles with symbols and gifts, and keeps each tile's gift in step with the
 * symbol it shows. A symbol fed into a tile goes through SetImageForTile, which drops the old
 * gift, draws for a new one and sets the sprites; during a roll ExtraOperationToCopy passes the
 * gift's presence from tile to tile. The shared state is the tile's otherImages list, which still
 * holds a gift after its node has moved to the collector. OnBeforeSpin therefore clears such flown
 * gifts before the reels move, and the centre gift counts must be read before that.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_reels.h"

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

#include "engine/scene/node.h"

namespace reels3::merry_chirsmas {

namespace {

// Looked up on each call and possibly empty, so callers test the result or choose a fallback.
engine::Ref<MerryChirsmasSymbolEntityManager> table() {
    return MerryChirsmasSymbolEntityManager::Instance();
}

// The tile's extra images that are still its children (a flown gift has moved to the collector).
bool ownsImage(const SlotTile& tile, const engine::Ref<engine::Image>& image) {
    // Parentage is the only sign that a gift has flown, since its entry stays in the list. A null
    // image counts as not owned.
    return image && image->node()->parent() == engine::Ref<engine::Node>(&tile.owner());
}

} // namespace

// Subscribes to the spin event; onDestroy must remove the same pair, or the hub would call a
// destroyed object.
void MerryChirsmasLineManager::onStart() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGamePrepareSpin.add(this, &MerryChirsmasLineManager::OnBeforeSpin);
}

void MerryChirsmasLineManager::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGamePrepareSpin.remove(this, &MerryChirsmasLineManager::OnBeforeSpin);
    StripLineManager<MerryChirsmasLineManager, MerryChirsmasSymbolEntityManager>::onDestroy();
}

// Clears the centre tile of each reel if its gift has left. A gift still in its tile is kept and
// rolls on with its symbol. Left in place, a flown entry would make hasCentreGift count it again
// and ExtraOperationToCopy copy it onward.
void MerryChirsmasLineManager::OnBeforeSpin() {
    auto machine = GUISlotMachine::Instance();
    auto symbols = table();
    auto tiles = MerryChirsmasTileManager::Instance();
    if (!machine || !symbols || !tiles) return;
    for (const auto& line : machine->AllLines) {
        // Index 1 is the centre row. Reels resting on a ghost there are passed over, just as
        // hasCentreGift does not count them.
        if (!line || line->OutCome.size() < 2 || line->OutCome[1] == symbols->ghostIdx ||
            line->tiles.size() < 2)
            continue;
        auto& tile = *line->tiles[1];
        // Looking at the front entry is enough, because a tile is given at most one gift at a
        // time.
        if (!tile.otherImages.empty() && !ownsImage(tile, tile.otherImages.front()))
            tiles->cleanTileOthersImage(tile);
    }
}

// Loaded on first use and then kept. If the sheet has fewer than five sprites the result stays
// null, and the next call tries again.
engine::SpritePtr MerryChirsmasTileManager::giftSprite() {
    if (!gift_) {
        const auto sheet = engine::resources(world()).sprites(giftSheetPath);
        if (int(sheet.size()) > giftSpriteIndex) gift_ = sheet[giftSpriteIndex];
    }
    return gift_;
}

// Works like giftSprite, with a cache of its own; index 5 needs a sheet of at least six sprites.
engine::SpritePtr MerryChirsmasTileManager::blurGiftSprite() {
    if (!blurgift_) {
        const auto sheet = engine::resources(world()).sprites(giftSheetPath);
        if (int(sheet.size()) > blurGiftSpriteIndex) blurgift_ = sheet[blurGiftSpriteIndex];
    }
    return blurgift_;
}

void MerryChirsmasTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& tile) {
    tile.currentSymbolID = symbolID;
    // Switched off first, so a tile that showed a wild does not keep its multiplier under the next
    // symbol.
    if (tile.additionImage) tile.additionImage->setEnabled(false);
    tile.isBlur = blur;
    // The old gift must go before the draw, since sendGiftToTile only appends and a second gift
    // could pile up on the first.
    cleanTileOthersImage(tile);
    if (SendGifts()) sendGiftToTile(tile, blur);
    tile.setSpriteForBaseImage(BaseImageStringFor(symbolID), blur);
    if (addtionImageEnableFor(symbolID))
        tile.setSpriteForAdditionImage(addtionImageStringFor(symbolID), blur);
}

// An empty name means there is nothing to draw: no table, an index out of range, or a symbol that
// is neither wild, bar nor seven.
std::string MerryChirsmasTileManager::BaseImageStringFor(int symbolID) {
    auto symbols = table();
    if (!symbols || symbolID < 0 || symbolID >= int(symbols->symbols.size())) return {};
    const auto& symbol = symbols->symbols[std::size_t(symbolID)];
    if (symbol.type == "wild") return "wild";
    if (symbol.type != "normal") return {};
    const bool bar = symbol.hasCategory(MerryChirsmasSymbolEntityManager::CategoryTypeBar);
    const bool seven = symbol.hasCategory(MerryChirsmasSymbolEntityManager::CategoryTypeSeven);
    // The double category is tested first; otherwise a seven that is also a bar would be named as
    // a plain bar.
    if (bar && seven) return "seven_bar";
    if (bar) return "bar_" + std::to_string(symbol.id);
    if (seven) return "seven";
    return {};
}

// A wild multiplier of 2 gives "addition_2x". The type is not checked here, so ask
// addtionImageEnableFor first, as SetImageForTile does.
std::string MerryChirsmasTileManager::addtionImageStringFor(int symbolID) {
    auto symbols = table();
    if (!symbols || symbolID < 0 || symbolID >= int(symbols->symbols.size())) return {};
    return "addition_" + std::to_string(symbols->symbols[std::size_t(symbolID)].wildMultiplier) + "x";
}

bool MerryChirsmasTileManager::addtionImageEnableFor(int symbolID) {
    auto symbols = table();
    return symbols && symbolID >= 0 && symbolID < int(symbols->symbols.size()) &&
           symbols->symbols[std::size_t(symbolID)].type == "wild";
}

void MerryChirsmasTileManager::SymbolAnimation(SlotTile& tile) {
    if (tile.viewController) tile.viewController->AnimateTile();
}

bool MerryChirsmasTileManager::SendGifts() {
    // Without a table the reciprocal falls back to 1, which means a gift on every symbol.
    auto symbols = table();
    return drawsGift(symbols ? symbols->SelectSymbolCarryGiftProbabilityReciprocal : 1, world().random());
}

// Appends without looking for an existing gift, so callers make sure the list is empty first.
void MerryChirsmasTileManager::sendGiftToTile(SlotTile& tile, bool blur) {
    auto node = tile.owner().addChild("gift");
    // The gift sits at the cell's right edge, clear of the symbol's middle and inside the cell.
    node->setAnchors({1, 0.5f}, {1, 0.5f});
    node->setPivot({1, 0.5f});
    node->setAnchoredPosition({0, 0});
    node->setSizeDelta({giftSize, giftSize});
    auto image = node->add<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->setSprite(blur ? blurGiftSprite() : giftSprite());
    tile.otherImages.push_back(image);
}

// Destroys each node wherever it now hangs, including a gift that has moved to the collector, then
// empties the list so that no entry points to a destroyed image.
void MerryChirsmasTileManager::cleanTileOthersImage(SlotTile& tile) {
    for (auto& image : tile.otherImages)
        if (image) image->node()->destroy();
    tile.otherImages.clear();
}

// Makes the target agree with the source on having a gift, without a new draw. If both or neither
// have one, nothing changes; the source is only read.
void MerryChirsmasTileManager::ExtraOperationToCopy(SlotTile& target, SlotTile& toCopy, bool blur) {
    if (toCopy.otherImages.empty() && !target.otherImages.empty())
        cleanTileOthersImage(target);
    else if (!toCopy.otherImages.empty() && target.otherImages.empty())
        sendGiftToTile(target, blur);
}

void MerryChirsmasSlotTileView::AnimateTile() {
    if (!attachedTile) return;
    BrightnessTileView::AnimateTile();
    auto pulse = brightnessMaterial();
    // The gift takes the same material as the tile, so both pulse together; a gift that has flown
    // keeps its own look.
    for (auto& image : attachedTile->otherImages)
        if (ownsImage(*attachedTile, image)) image->material = pulse;
}

void MerryChirsmasSlotTileView::CancelAnimateTile() {
    // The base is cancelled even when no tile is attached; only the gift's reset needs the tile.
    BrightnessTileView::CancelAnimateTile();
    if (!attachedTile) return;
    for (auto& image : attachedTile->otherImages)
        if (ownsImage(*attachedTile, image)) image->material = nullptr;
}

// Tests only that the list is not empty, so a gift already flown to the collector still counts
// until OnBeforeSpin clears it.
bool hasCentreGift(int reel) {
    auto machine = GUISlotMachine::Instance();
    auto symbols = table();
    if (!machine || !symbols || reel < 0 || reel >= int(machine->AllLines.size())) return false;
    const auto& line = machine->AllLines[std::size_t(reel)];
    return line && line->OutCome.size() > 1 && line->OutCome[1] != symbols->ghostIdx &&
           line->tiles.size() > 1 && line->tiles[1] && !line->tiles[1]->otherImages.empty();
}

// A missing reel adds 0, because hasCentreGift checks the index against the machine's lines.
int centreGiftCount() {
    int count = 0;
    for (int reel = 0; reel < 3; ++reel)
        count += hasCentreGift(reel);
    return count;
}

} // namespace reels3::merry_chirsmas
