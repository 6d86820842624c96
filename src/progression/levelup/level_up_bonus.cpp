/*
 * Builds the level-up texts and keeps the coins owed by open level-up views. owe adds a view's
 * bonus to the debt, pay hands over one share, and leave only takes the view out of the count; the
 * views of one world share the count and the amount through ViewsOwing.
 */
#include "progression/levelup/level_up_bonus.h"

#include "commerce/analytics/stastics_reporter.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"

#include <algorithm>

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

namespace {

// The views up in one world and not yet confirmed, and the bonus each of them owes.
class ViewsOwing : public engine::System {
public:
    explicit ViewsOwing(engine::World&) {}
    int views = 0;
    std::int64_t each = 0;
};

} // namespace

void LevelUpDebt::owe(engine::World& world) {
    // A view that already owes is not counted a second time.
    if (world_) return;
    auto& up = world.system<ViewsOwing>();
    const auto bonus = frame::PlayerData::Instance()->levelUPBonusCoins();
    // Views already up are lifted to a grown bonus: with two at 100 and a bonus of 150, raise is
    // 50 and 150 + 2 * 50 = 250 is added, making 450 for three.
    const auto raise = up.views > 0 ? std::max<std::int64_t>(bonus - up.each, 0) : 0;
    frame::OwedCoins(levelUpBonusRound).add(bonus + up.views * raise);
    ++up.views;
    // The share never falls while other views are up; the first view starts it afresh.
    up.each = std::max(bonus, up.views > 1 ? up.each : 0);
    world_ = &world;
}

void LevelUpDebt::pay() {
    const auto bonus = frame::PlayerData::Instance()->levelUPBonusCoins();
    // Read before leave(), which clears world_; a view that never owed has a share of 0.
    const auto share = world_ ? world_->system<ViewsOwing>().each : 0;
    leave();
    // The bonus of the level as it stands now, for this view's share; the other views' stay.
    frame::OwedCoins(levelUpBonusRound).handOverShare(share, bonus, frame::CoinReason::LevelUp);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::LevelUPBonus, bonus);
}

void LevelUpDebt::leave() {
    if (!world_) return;
    --world_->system<ViewsOwing>().views;
    world_ = nullptr;
}

} // namespace progression
