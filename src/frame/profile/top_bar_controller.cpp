/*
 * Shows the profile's coins, level and experience, reading them again when the profile reports a
 * change. onStart puts up the present values without a sweep and subscribes; if there is no
 * profile, profile_ stays empty and nothing is subscribed. Coins reach the label through
 * showMoney, both from the updates here and from the inherited count.
 */
#include "frame/profile/top_bar_controller.h"

#include "frame/language_service.h"
#include "frame/sound/sound_manager.h"

#include <string>

namespace frame {

namespace {

// The rising-balance sound plays while the count runs, then fades out over this long.
constexpr float balanceFadeSeconds = 0.5f;

} // namespace

std::string levelCaption(int level) {
    const auto format =
        Language::LanguageService::Instance().GetFromFile(profileTextFile, "profile_level", "LEVEL {0}");
    return Language::LanguageService::formatOne(format, std::to_string(level));
}

void TopBarController::onStart() {
    profile_ = PlayerData::Instance();
    if (!profile_) return;
    resetTo(profile_->Money());
    profile_->updateMoneyUI.add<CoinCountUp>(this, &CoinCountUp::syncMoney);
    showLevel();
    if (levelSweap) levelSweap->SetLevelUpProgress(experienceShare(), false);
    profile_->updateBetNumberList();
    profile_->updatePlayerData.add(this, &TopBarController::updateMoney);
    profile_->updatePlayerExperience.add(this, &TopBarController::updateTopBarInfo);
}

void TopBarController::onDestroy() {
    if (auto* profile = profile_.get()) {
        // Each removal names the same object and method as its add in onStart. syncMoney belongs
        // to the base class, so CoinCountUp is given as the type both times.
        profile->updateMoneyUI.remove<CoinCountUp>(this, &CoinCountUp::syncMoney);
        profile->updatePlayerData.remove(this, &TopBarController::updateMoney);
        profile->updatePlayerExperience.remove(this, &TopBarController::updateTopBarInfo);
    }
}

void TopBarController::updateMoney() {
    if (profile_) showMoney(profile_->Money());
}

void TopBarController::updateTopBarInfo() {
    if (!profile_) return;
    showMoney(profile_->Money());
    showLevel();
    if (levelSweap) levelSweap->SetLevelUpProgress(experienceShare(), true);
}

void TopBarController::countStarts(std::int64_t change) {
    if (change <= 0) return;
    // The count advances by frames, so its length in seconds is estimated from the current frame:
    // 24 steps at 60 frames a second give 0.4 s.
    if (auto sound = SoundManager::Instance())
        sound->PlayMarivosSound(SoundManager::Balance_Increasing, false, true, time().deltaTime * countSteps,
                                balanceFadeSeconds);
}

void TopBarController::showMoney(std::int64_t money) {
    if (moneyDisplay) moneyDisplay->setText(std::to_string(money));
}

// Needs a profile, as experienceShare does: onStart and updateTopBarInfo return before calling
// either when profile_ is empty.
void TopBarController::showLevel() {
    const int level = profile_->Level();
    if (LevelText) LevelText->setText(levelCaption(level));
    if (levelNumber) levelNumber->setText(std::to_string(level));
}

float TopBarController::experienceShare() {
    return profile_->Experience() / profile_->LevelupEX();
}

} // namespace frame
