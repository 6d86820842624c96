#include "frame/settings/setting_page_manager.h"

#include "commerce/social/facebook_controller.h"
#include "commerce/toolkit/rt_util.h"
#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "progression/tasks/task_center.h"

namespace frame {

void SettingPageManager::onEnable() {
    if (soundButton) sound = soundButton->owner().get<engine::Image>();
    setSoundButton();
}

namespace {

// An outside service's own screen is up over the game: the share dialog, while a share is started.
bool outsideScreenShown() {
    return platform::outsideServices().covers.anyOpen();
}

} // namespace

void SettingPageManager::onUpdate() {
    if (!awaitingShareDialog_ || outsideScreenShown()) return;
    awaitingShareDialog_ = false;
    checkDidShare();
}

void SettingPageManager::onApplicationPause(bool paused) {
    if (!paused) checkDidShare();
}

void SettingPageManager::setSoundButton() {
    auto profile = PlayerData::Instance();
    if (!sound || !profile) return;
    sound->sprite = engine::resources(world()).sprite(profile->SoundOn() ? soundOnSprite : soundOffSprite);
}

void SettingPageManager::changeSoundMode() {
    auto profile = PlayerData::Instance();
    if (!profile) return;
    profile->SoundOn(!profile->SoundOn());
    setSoundButton();
}

void SettingPageManager::startFBShare() {
    if (auto social = commerce::FacebookController::getInstance()) social->ShareWithFB();
    didShare = true;
    // Where the dialog shows inside the game's own window, the game never leaves the front; its
    // closing is the way back.
    awaitingShareDialog_ = outsideScreenShown();
}

void SettingPageManager::connectToFB() {
    if (auto social = commerce::FacebookController::getInstance()) social->LoginWithFB();
}

// The page's third button writes to support.
void SettingPageManager::RateUS() {
    commerce::RtUtil::mailUs();
}

void SettingPageManager::checkDidShare() {
    awaitingShareDialog_ = false;
    if (!didShare) return;
    if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("share", 1);
    didShare = false;
}

} // namespace frame
