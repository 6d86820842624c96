/*
 * Drives how the reels behave and look: which strip and weighted stop a reel uses, when halos run,
 * which sprite a tile shows and how tiles pulse on a win. Strips, stops and the seven test come
 * from the shared symbol table, with a neutral answer when that table is absent. A tile's pulse
 * starts through SymbolAnimation and ends when it completes or when the next spin is announced.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_reels.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"

#include <string>

namespace reels3::hot_seven {
namespace {
engine::Ref<HotSevenSymbolEntityManager> table() {
    return HotSevenSymbolEntityManager::Instance();
}
} // namespace

void HotSevenLineManager::Init() {
    // A repeated call leaves the scale and ghost values as they are, even if they were changed
    // since.
    if (didInit) return;
    didInit = true;
    tileLocalScale = {1.5f, 1.5f, 1.5f};
    ghostDivideTile = 0.5f;
}

void HotSevenLineManager::LineFinishSpinCheck(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, 0, 5);
}

std::vector<int> HotSevenLineManager::selectdWheelAt(int indexAtSlot) {
    auto symbols = table();
    return symbols ? stripFrom(*symbols, indexAtSlot) : std::vector<int>{};
}

int HotSevenLineManager::randomLocationForIndex(int indexAtSlot) {
    auto symbols = table();
    // Without a symbol table the reel stops at 0.
    return symbols ? weightedStopFrom(*symbols, indexAtSlot) : 0;
}

bool HotSevenLineManager::ShouldLineHaloAnimate(int indexAtSlot) {
    auto symbols = table();
    // Scatters never pass this test, because a seven must be of type "normal" and a scatter of
    // type "scatter".
    return symbols && centresUpTo(indexAtSlot, [&symbols](int id) { return symbols->symbolIsSeven(id); });
}

void HotSevenLineManager::ShowLineHaloAnimation(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(indexAtSlot, 0, 1);
}

void HotSevenTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    auto& resources = engine::resources(world());
    // Both sprite lists load on first use and are then kept; a list that came back empty is
    // requested again at the next call.
    if (allSymbolSprites.empty()) allSymbolSprites = resources.sprites(symbolSpritesPath);
    if (allSymbolBlurSprites.empty())
        allSymbolBlurSprites = resources.sprites(std::string(symbolSpritesPath) + "_blur");
    targetTile.currentSymbolID = symbolID;
    // The extra image goes off with each new symbol, so an overlay from the previous one does not
    // stay on the tile.
    if (targetTile.additionImage) targetTile.additionImage->setEnabled(false);
    targetTile.isBlur = blur;
    const auto& sprites = blur ? allSymbolBlurSprites : allSymbolSprites;
    // An id outside the list, such as -1 or 12 in a list of 12, leaves the previous sprite showing
    // although currentSymbolID already holds the new id.
    if (targetTile.baseImage && symbolID >= 0 && symbolID < int(sprites.size()))
        targetTile.baseImage->setSprite(sprites[std::size_t(symbolID)]);
}

void HotSevenTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

void HotSevenSlotTileView::onStart() {
    materialController = get<toolkit::MaterialPropertyAnimation>();
    if (!materialController) materialController = add<toolkit::MaterialPropertyAnimation>();
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &HotSevenSlotTileView::CancelAnimateTile);
}

void HotSevenSlotTileView::onDestroy() {
    // Undoes the subscription made in onStart, so that the hub does not call a view that is gone.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &HotSevenSlotTileView::CancelAnimateTile);
}

engine::MaterialPtr HotSevenSlotTileView::material() {
    if (brightnessMaterial) return brightnessMaterial;
    // A tile without a line uses reel 0's material. The choice is cached, so the tile must be
    // attached to its line before the first pulse.
    const int reel = attachedTile && attachedTile->attachLine ? attachedTile->attachLine->indexAtSlot : 0;
    // The tiles of one reel share the material, so they pulse together.
    brightnessMaterial =
        engine::resources(world()).material(std::string(materialsPath) + std::to_string(reel));
    return brightnessMaterial;
}

void HotSevenSlotTileView::setMaterial(const engine::MaterialPtr& value) {
    if (!attachedTile) return;
    if (attachedTile->baseImage) attachedTile->baseImage->material = value;
    if (attachedTile->additionImage && attachedTile->additionImage->enabled())
        attachedTile->additionImage->material = value;
}

void HotSevenSlotTileView::AnimateTile() {
    auto pulse = material();
    // Leaves before setMaterial, so a tile that cannot pulse keeps its plain look.
    if (!pulse || !materialController) return;
    setMaterial(pulse);
    engine::Ref<HotSevenSlotTileView> self(this);
    materialController->AnimationFloatProperty(
        pulse, "_Brightness", 2.5f, 0.8f, 0.25f, 1024,
        [self] {
            // Null takes the pulse material off again. The view is held through a Ref and tested,
            // since this runs long after AnimateTile has returned.
            if (self) self->setMaterial(nullptr);
        },
        0, true, 1);
}

void HotSevenSlotTileView::CancelAnimateTile() {
    // Clears the images directly instead of relying on the completion callback set in AnimateTile.
    setMaterial(nullptr);
    if (materialController) materialController->cancelInvoke();
}

} // namespace reels3::hot_seven
