/*
 * Dresses LuckyWild's reels and tells the shared reel code where the symbol sheets, frames and
 * halos are. Whatever comes from the package depends on the scene manager having one open: without
 * it the sheet path is empty and the black frame is not built, while lights, logo and board
 * position are still set up.
 */
#include "reels3_themes_respin/lucky_wild/lucky_wild_reels.h"

#include "reels3_themes_respin/lucky_wild/lucky_wild_symbol_entity_manager.h"

#include "reels3/line_halo_mask.h"
#include "reels3/slot_scene_manager.h"
#include "reels3/sprite_array_image_replacement.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace reels3::lucky_wild {

namespace {
// The name of the machine's open package, or empty.
std::string packageName() {
    auto manager = SlotSceneManager::Instance();
    return manager && manager->useAssetBundle ? manager->bundleName : std::string();
}
} // namespace

void LuckyWildLineManager::LineFinishSpinCheck(int indexAtSlot) {
    // `indexAtSlot` is the reel that has just stopped; without a halo mask in the scene nothing
    // happens.
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHalo(indexAtSlot, 0, 5);
}

std::string LuckyWildTileManager::sheetPath() const {
    // Without its package the machine has no pictures (and the scene leads back to the lobby).
    const auto package = packageName();
    return package.empty() ? std::string() : package + "/symbols";
}

void LuckyWildAppearence::onAwake() {
    NeedReplaceBtnUI = true;
    SpriteArrayImageReplacement::LoadTargetSprite(world(),
                                                  SpriteArrayImageReplacement::LuckyWildUISpritePath);
}

void LuckyWildAppearence::SetupViewAppearence() {
    auto& world = engine::World::current();
    auto& resources = engine::resources(world);
    if (auto middle = world.find("Canvas/slotMachineObject/addon-middle")) {
        // Instantiating may yield nothing, so the null check here serves both the lights and the
        // frame.
        auto place = [](engine::Ref<engine::Node> made) {
            if (!made) return;
            made->setAnchoredPosition({0, 0});
            made->setLocalScale(1);
        };
        auto lights = resources.instantiate(racingLight, middle);
        place(lights);
        if (const auto package = packageName(); !package.empty())
            place(resources.instantiateFromPackage(package, blackFrame, middle));
        // The bulbs shine over the black frame's rim.
        if (lights) lights->setAsLastSibling();
    }
    addMachineLogo(logoPath, {470, 91});
    if (auto board = world.find("Canvas/Board")) board->setAnchoredPosition({0, -15});
    SetupDecoration();
}

const ReelGeometry& LuckyWildAppearence::geometry() const {
    // Built once and kept for the program's life, so the returned reference stays valid. Entries
    // run from the left reel to the right: the outer frames shift 36.8 towards the centre. The
    // halos are 306.5 apart but 345.01 wide, so neighbours overlap by about 38.5.
    static const ReelGeometry g{
        .frameOffsets = {{36.8f, -5.4f}, {0, -5.4f}, {-36.8f, -5.4f}},
        .frameSize = {292.77f, 429.57f},
        .haloPositions = {{-306.5f, -6.91f}, {0, -6.91f}, {306.5f, -6.91f}},
        .haloSize = {345.01f, 478.7f},
        .bigHaloPosition = {0, -2.36f},
        .bigHaloSize = {993, 492.34f},
        .movePayline = true,
        .paylinePosition = {0, -4.2f},
    };
    return g;
}

} // namespace reels3::lucky_wild
