/*
 * Copies the profile's coins, level and experience into whichever displays are set, through one
 * helper that both components call with their own level prefix. Without a profile it returns early
 * and the displays keep what they showed before.
 */
#include "frame/profile/player_info_displays.h"

#include "frame/player_data.h"

#include <string>

namespace frame {

namespace {

void showProfile(const engine::Ref<engine::Text>& money, const engine::Ref<engine::Text>& level,
                 const char* levelPrefix, const engine::Ref<engine::Image>& experience) {
    auto profile = PlayerData::Instance();
    if (!profile) return;
    if (money) money->setText(std::to_string(profile->Money()));
    if (level) level->setText(levelPrefix + std::to_string(profile->Level()));
    if (experience) experience->setFillAmount(profile->Experience() / profile->LevelupEX());
}

} // namespace

void PlayerDataController::updateLevelDisplay() {
    showProfile(moneyDisplay, levelText, "LV", levelMask);
}

void HomePagePlayerdataAccess::updatePlayerInfo() {
    showProfile(moneyText, LevelText, "LV:", levelMask);
}

} // namespace frame
