#include "frame/settings/setting_page_manager.h"

#include "commerce/social/facebook_controller.h"
#include "commerce/toolkit/rt_util.h"
#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "progression/tasks/task_center.h"

namespace frame {

void SettingPageManager::onEnable() {
    if (soundButton) sound = soundButton->owner().get<engine::Image>();
    setSoundButton();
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
}

void SettingPageManager::connectToFB() {
    if (auto social = commerce::FacebookController::getInstance()) social->LoginWithFB();
}

// The page's third button writes to support.
void SettingPageManager::RateUS() {
    commerce::RtUtil::mailUs();
}

void SettingPageManager::checkDidShare() {
    if (!didShare) return;
    if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("share", 1);
    didShare = false;
}

} // namespace frame
