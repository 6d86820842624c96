#include "progression/levelup/level_up_bonus.h"

#include "commerce/analytics/stastics_reporter.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"

namespace progression {

LevelUpTexts levelUpTexts(frame::PlayerData& player) {
    if (player.betNumberList.empty()) player.updateBetNumberList();
    using frame::Language::LanguageService;
    const auto& texts = LanguageService::Instance();
    auto filled = [&texts](const char* key, const char* english, auto value) {
        return LanguageService::formatOne(texts.GetStringByKey(key, english), std::to_string(value));
    };
    return {.newLevel = std::to_string(player.Level()),
            .benefitCoins = filled("level_up_coins", "+{0} coins", player.levelUPBonusCoins()),
            .maxBet = filled("level_up_max_bet", "Max Bet {0}", player.maxBetNumber()),
            .megaBonus = filled("level_up_mega_bonus", "Mega Bonus {0}", player.MegaBonus())};
}

void LevelUpLabels::fill(const LevelUpTexts& texts) const {
    if (newLevelText) newLevelText->setText(texts.newLevel);
    if (benefitCoinsText) benefitCoinsText->setText(texts.benefitCoins);
    if (maxBetText) maxBetText->setText(texts.maxBet);
    if (megaBonusText) megaBonusText->setText(texts.megaBonus);
}

std::int64_t oweLevelUpBonus() {
    const auto bonus = frame::PlayerData::Instance()->levelUPBonusCoins();
    frame::OwedCoins(levelUpBonusRound).add(bonus);
    return bonus;
}

void payLevelUpBonus(std::int64_t owed) {
    const auto bonus = frame::PlayerData::Instance()->levelUPBonusCoins();
    // The bonus of the level as it stands now, for the share the view recorded; the other views' stay.
    frame::OwedCoins(levelUpBonusRound).handOverShare(owed, bonus, frame::CoinReason::LevelUp);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::LevelUPBonus, bonus);
}

} // namespace progression
