#include "frame/startup/game_loading_script.h"

#include "engine/ui/ui_system.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/gui_persistence_data.h"
#include "frame/owed_coins.h"
#include "platform/preference_encodings.h"
#include "platform/services_bundle.h"

#include <algorithm>

namespace frame {

namespace {

// The share of the bar that the wait fills; the lobby's load fills the rest.
constexpr float waitShare = 0.9f;

} // namespace

// There is no sleep timeout to set: on the desktop the window layer keeps the screen saver off for as
// long as the game's window is open.
void GameLoadingScript::onStart() {
    // A round that a quit or a kill cut short is paid before the lobby shows.
    payUnfinishedRounds(world().random());
    auto downloads = FileDownloadController::Instance();
    bool downloading = false;
    if (downloads) {
        downloads->DownloadRealisation_strategy();
        downloading = downloads->NeedDownloadFile();
        if (downloading) downloads->downloadFile();
    }
    waitSeconds_ = downloading ? downloadWaitSeconds : shortWaitSeconds;
    startedAt_ = time().scaledTime;
    // The lobby's pictures load over the wait.
    world().prepareScene(nextScene);
    run(loadNextScene(waitSeconds_));

    GUIPersistenceData::SetInt(launchCountKey, GUIPersistenceData::GetInt(launchCountKey, 1));
    recordFirstLaunchForAdmob();
    SetImageSize();
}

engine::Routine GameLoadingScript::loadNextScene(float loadWaitTime) {
    co_await engine::wait(loadWaitTime);
    load_ = world().loadSceneAsync(nextScene);
}

void GameLoadingScript::onUpdate() {
    if (!progressBar) return;
    const float waited = waitSeconds_ > 0 ? float((time().scaledTime - startedAt_) / waitSeconds_) : 1.f;
    const float loaded = load_ ? load_->progress : 0.f;
    progressBar->setProgress(std::min(waited, 1.f) * waitShare + loaded * (1 - waitShare));
}

void GameLoadingScript::recordFirstLaunchForAdmob() {
    if (GUIPersistenceData::HasKey(firstLaunchKey)) return;
    GUIPersistenceData::SetString(firstLaunchKey,
                                  platform::longText(platform::services().clock->now().ticks()));
}

void GameLoadingScript::SetImageSize() {
    if (!ImageRT) return;
    const auto image = ImageRT->size();
    const auto screen = engine::ui(world()).screenSize();
    if (image.x <= 0 || image.y <= 0 || screen.x <= 0 || screen.y <= 0) return;
    const float imageRatio = image.x / image.y;
    const float screenRatio = screen.x / screen.y;
    if (imageRatio >= screenRatio) return;
    const float scale = screenRatio / imageRatio;
    ImageRT->setLocalScale({scale, scale, 1});
}

} // namespace frame
