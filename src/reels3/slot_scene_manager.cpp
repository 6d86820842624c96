/*
 * Guards the way into and out of a machine scene. On creation the manager registers itself and
 * opens the scene's package if one is used; FetchSceneData then loads the data and reports whether
 * the machine can be played. Every exit ends in switchToSceneReal, which lets only the first
 * request through.
 */
#include "reels3/slot_scene_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/rtp_strategy_controller.h"
#include "reels3/symbol_entity_manager.h"

#include "classic/state/slot_state.h"
#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_action_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/slot_scene_info.h"
#include "frame/switching/loading_page.h"

#include <filesystem>
#include <system_error>

namespace reels3 {
namespace {
engine::Ref<SlotSceneManager>& current() {
    static engine::Ref<SlotSceneManager> cached;
    return cached;
}
} // namespace

engine::Ref<SlotSceneManager> SlotSceneManager::Instance() {
    return current();
}

void SlotSceneManager::onAwake() {
    current() = engine::Ref<SlotSceneManager>(this);
    useAssetBundle = frame::SlotSceneInfo::getSceneValueForBoolKey("assetBundleOnline");
    if (!useAssetBundle) return;
    bundleName = frame::SlotSceneInfo::getSceneValueForKey("bundleID");
    auto downloader = frame::SceneAssetDownloader::Instance();
    const auto file = downloader ? downloader->assetPath(bundleName) : std::filesystem::path();
    engine::Log::write(engine::LogLevel::Info, "machine package " + file.string());
    auto& resources = engine::resources(world());
    // An empty path, from a missing downloader for instance, counts as a failed open but leaves
    // nothing to delete.
    if (!file.empty() && resources.openPackage(bundleName, file)) return;
    // A missing or damaged package would leave the scene without its art: it goes, so the lobby
    // downloads it again, and the player is taken back there.
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
    invoke("SwitchToHome", 0, &SlotSceneManager::SwitchToHome);
}

void SlotSceneManager::onDestroy() {
    // Clears the reference only if it still points here; a manager created since then has already
    // registered itself and must stay.
    if (current().get() == this) current() = {};
}

bool SlotSceneManager::FetchSceneData() {
    RTPStrategyController::Instance()->loadJSON();
    commerce::RealisationController::Instance()->initRealisationJson();
    const std::string scene = frame::SlotSceneInfo::getSceneName();
    auto machine = GUISlotMachine::Instance();
    if (!machine) return false;
    // The scene is set before `sceneSymbolManager` is read, and that manager must exist for the
    // symbols to be fetched. A machine that ends up with no symbols makes the result false.
    machine->SlotScene(scene);
    if (!machine->sceneSymbolManager) return false;
    machine->sceneSymbolManager->fetchSymbolDataForScene(scene);
    return !machine->sceneSymbolManager->symbols.empty();
}

bool SlotSceneManager::ifAnythingElseNeedTodoBeforeSwitch() const {
    auto offers = commerce::SlotActionController::Instance();
    return offers && offers->IfExitSlotActionNeedPerfrom();
}

void SlotSceneManager::SwitchToScene(std::string_view destinationScene) {
    if (leaving_) return;
    auto offers = commerce::SlotActionController::Instance();
    // While an offer chain is open the way out waits for it.
    if (offers && offers->isChainOpen()) return;
    // With an exit offer pending, `destinationScene` is dropped and the callback goes home
    // instead. The callback holds a reference and tests it, as the manager may be gone when the
    // offer ends.
    if (offers && offers->IfExitSlotActionNeedPerfrom()) {
        engine::Ref<SlotSceneManager> self(this);
        offers->handleAction(
            0,
            [self] {
                if (self) self->SwitchToHome();
            },
            0);
        return;
    }
    switchToSceneReal(std::string(destinationScene));
}

// Skips the offer checks, so the offer callback and the failed package can leave directly.
void SlotSceneManager::SwitchToHome() {
    switchToSceneReal(homeScene);
}

void SlotSceneManager::switchToSceneReal(const std::string& scene) {
    if (leaving_) return;
    // Set before anything else and not reset here: repeated taps or a late offer callback cannot
    // start a second load.
    leaving_ = true;
    if (auto page = frame::findLoadingPage(world())) {
        page->setAsLastSibling();
        page->setActive(true);
    }
    if (auto state = classic::SlotState::getInstance()) state->ClearEvent();
    world().loadSceneAsync(scene);
}

} // namespace reels3
