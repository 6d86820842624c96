/*
 * Decides what a tap on a machine's lobby button does: download, open the carousel or show the
 * locked view. A direct tap and a finished download both end in tryEnterSlot, where the level is
 * checked.
 */
#include "frame/lobby/slot_enter_controller.h"

#include "frame/downloads/scene_asset_downloader.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/machine_entry.h"
#include "frame/lobby/slot_introduction_manager.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"

namespace frame {

// The index is set before the page is shown, because the page reads selectIndex in onEnable.
// Target 3 selects list position 2.
void SlotGuide::OpenGuideForSlot(int index) {
    if (vc) vc->selectIndex = index - 1;
    if (auto switcher = UISwitchManager::Instance()) switcher->ShowUI(go);
}

void SlotEnterController::onStart() {
    if (levelImage)
        levelImage->setActive(!introduce::levelOpens(PlayerData::Instance()->Level(), aviliableLevel));
    auto downloader = SceneAssetDownloader::Instance();
    if (downloadIndicator && downloader && downloader->assetExist(downloadAssetName)) {
        downloadIndicator->owner().setActive(false);
        downloadIndicator = {};
    }
}

void SlotEnterController::tryEnterResourcesOnlineSlot() {
    auto downloader = SceneAssetDownloader::Instance();
    if (!downloader || downloader->assetExist(downloadAssetName)) {
        tryEnterSlot();
        return;
    }
    // One download per button: a tap while the indicator is active is ignored.
    if (!downloadIndicator || downloadIndicator->DidActivity) return;
    downloadIndicator->activity();
    downloader->StartDownloadingAssetFormEnterController(downloadAssetName,
                                                         engine::Ref<SlotEnterController>(this));
}

void SlotEnterController::tryEnterSlot() {
    if (introduce::levelOpens(PlayerData::Instance()->Level(), aviliableLevel)) {
        if (sg) sg->OpenGuideForSlot(targetSlot);
        return;
    }
    showMachineLocked(world(), aviliableLevel);
}

// The level is checked after the download, so a player below it gets the locked view with the
// package already fetched.
void SlotEnterController::FinishDownloadAsset() {
    if (downloadIndicator)
        engine::destroy(engine::Ref<engine::Node>(&downloadIndicator->owner()), markGoSeconds);
    downloadIndicator = {};
    tryEnterSlot();
}

void SlotEnterController::FailedToDownloadAsset() {
    // The mark is kept, as tryEnterResourcesOnlineSlot needs it to start another download.
    if (downloadIndicator) downloadIndicator->DeActivity();
}

} // namespace frame
