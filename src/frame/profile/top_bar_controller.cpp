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
    CurMoney = profile_->Money();
    MoneyToAdd = 0;
    profile_->updateMoneyUI.add(this, &TopBarController::syncMoney);
    showMoney(CurMoney);
    showLevel();
    if (levelSweap) levelSweap->SetLevelUpProgress(experienceShare(), false);
    profile_->updateBetNumberList();
    profile_->updatePlayerData.add(this, &TopBarController::updateMoney);
    profile_->updatePlayerExperience.add(this, &TopBarController::updateTopBarInfo);
}

void TopBarController::onDestroy() {
    if (auto* profile = profile_.get()) {
        profile->updateMoneyUI.remove(this, &TopBarController::syncMoney);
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

void TopBarController::syncMoney(std::int64_t money) {
    if (!AnimationDone) {
        MoneyToAdd += money - CurMoney;
        CurMoney = money;
        return;
    }
    AnimationDone = false;
    const std::int64_t diff = money - CurMoney;
    if (diff > 0) {
        if (auto sound = SoundManager::Instance())
            sound->PlayMarivosSound(SoundManager::Balance_Increasing, false, true,
                                    time().deltaTime * countFrames, balanceFadeSeconds);
    }
    const std::int64_t start = CurMoney;
    CurMoney = money;
    run(jumpMoneyText(start, diff / countFrames, diff % countFrames));
}

engine::Routine TopBarController::jumpMoneyText(std::int64_t start, std::int64_t delta, std::int64_t left) {
    std::int64_t from = start;
    for (;;) {
        if (delta != 0) {
            for (int i = 0; i < countFrames; ++i) {
                from += delta;
                co_await engine::nextFrame();
                showMoney(from);
            }
        }
        if (left != 0) {
            from += left;
            showMoney(from);
        }
        co_await engine::nextFrame();
        if (MoneyToAdd == 0) break;
        const std::int64_t taken = MoneyToAdd;
        MoneyToAdd = 0;
        delta = taken / countFrames;
        left = taken % countFrames;
    }
    AnimationDone = true;
}

void TopBarController::showMoney(std::int64_t money) {
    if (moneyDisplay) moneyDisplay->setText(std::to_string(money));
}

void TopBarController::showLevel() {
    const int level = profile_->Level();
    if (LevelText) LevelText->setText(levelCaption(level));
    if (levelNumber) levelNumber->setText(std::to_string(level));
}

float TopBarController::experienceShare() {
    return profile_->Experience() / profile_->LevelupEX();
}

} // namespace frame
