#include "progression/levelup/level_up_bonus.h"

#include "commerce/analytics/stastics_reporter.h"

namespace progression {

LevelUpTexts levelUpTexts(frame::PlayerData& player) {
    if (player.betNumberList.empty()) player.updateBetNumberList();
    return {.newLevel = std::to_string(player.Level()),
            .benefitCoins = "+" + std::to_string(player.levelUPBonusCoins()) + " coins",
            .maxBet = "Max Bet " + std::to_string(player.maxBetNumber()),
            .megaBonus = "Mega Bonus " + std::to_string(player.MegaBonus())};
}

void LevelUpLabels::fill(const LevelUpTexts& texts) const {
    if (newLevelText) newLevelText->setText(texts.newLevel);
    if (benefitCoinsText) benefitCoinsText->setText(texts.benefitCoins);
    if (maxBetText) maxBetText->setText(texts.maxBet);
    if (megaBonusText) megaBonusText->setText(texts.megaBonus);
}

void payLevelUpBonus() {
    auto player = frame::PlayerData::Instance();
    const auto bonus = player->levelUPBonusCoins();
    player->Money(player->Money() + bonus);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::LevelUPBonus, bonus);
}

} // namespace progression
