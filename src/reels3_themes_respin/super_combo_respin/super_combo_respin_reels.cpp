#include "reels3_themes_respin/super_combo_respin/super_combo_respin_reels.h"

#include "reels3_themes_respin/respin_theme_support.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_symbol_entity_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/reel_outcome.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <string>

namespace reels3::super_combo_respin {

namespace {
engine::Ref<SuperComboRespinSymbolEntityManager> table() {
    return SuperComboRespinSymbolEntityManager::Instance();
}
} // namespace

void SuperComboRespinLineManager::Init() {
    if (didInit) return;
    didInit = true;
    tileLocalScale = {1.2f, 1.2f, 1.2f};
    ghostDivideTile = 0.5f;
}

void SuperComboRespinLineManager::LineFinishSpinCheck(int indexAtSlot) {
    auto machine = GUISlotMachine::Instance();
    // A respin's halos use the second sprite set.
    const int mode = machine && machine->Spin().isFreeSpin() ? 1 : 0;
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, mode, 5);
}

std::vector<int> SuperComboRespinLineManager::selectdWheelAt(int indexAtSlot) {
    auto symbols = table();
    return symbols ? stripFrom(*symbols, indexAtSlot) : std::vector<int>{};
}

int SuperComboRespinLineManager::randomLocationForIndex(int indexAtSlot) {
    auto symbols = table();
    if (!symbols) return 0;
    auto bonus = SuperComboRespinBonusFSMManager::Instance();
    if (!bonus || !bonus->isInRespin) return weightedStopFrom(*symbols, indexAtSlot);
    const auto& lists = symbols->wheelIndexLocateListAtFreeSpin;
    if (indexAtSlot < 0 || indexAtSlot >= int(lists.size())) return weightedStopFrom(*symbols, indexAtSlot);
    return drawStop(lists[std::size_t(indexAtSlot)], world().random());
}

bool SuperComboRespinLineManager::ShouldLineHaloAnimate(int indexAtSlot) {
    auto symbols = table();
    return symbols && centreSevensUpTo(symbols->symbols, indexAtSlot);
}

void SuperComboRespinLineManager::ShowLineHaloAnimation(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(indexAtSlot, 0, 1);
}

void SuperComboRespinTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    auto& resources = engine::resources(world());
    if (allSymbolSprites.empty()) allSymbolSprites = resources.sprites(symbolSpritesPath);
    if (allSymbolBlurSprites.empty())
        allSymbolBlurSprites = resources.sprites(std::string(symbolSpritesPath) + "_blur");
    showSymbolSprite(targetTile, blur ? allSymbolBlurSprites : allSymbolSprites, symbolID, blur);
}

void SuperComboRespinTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

} // namespace reels3::super_combo_respin
