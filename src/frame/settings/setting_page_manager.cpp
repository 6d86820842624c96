#include "frame/settings/setting_page_manager.h"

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
    didShare = true;
}

void SettingPageManager::connectToFB() {}

void SettingPageManager::RateUS() {}

void SettingPageManager::checkDidShare() {
    if (!didShare) return;
    if (auto tasks = progression::TaskCenter::getInstance()) tasks->ToggleTask("share", 1);
    didShare = false;
}

} // namespace frame
