#pragma once

#include "engine/ui/text.h"
#include "frame/player_data.h"

#include <cstdint>
#include <string>

namespace progression {

// What both level-up views show, read from the profile after the level has been raised. The texts
// are the game's fixed English ones.
struct LevelUpTexts {
    std::string newLevel;     // "7"
    std::string benefitCoins; // "+3500 coins"
    std::string maxBet;       // "Max Bet 2500"
    std::string megaBonus;    // "Mega Bonus 300"
};

LevelUpTexts levelUpTexts(frame::PlayerData& player);

// The four labels of a level-up view.
struct LevelUpLabels {
    engine::Ref<engine::Text> newLevelText;
    engine::Ref<engine::Text> benefitCoinsText;
    engine::Ref<engine::Text> maxBetText;
    engine::Ref<engine::Text> megaBonusText;

    void fill(const LevelUpTexts& texts) const;
};

// The debt under which the level-up views hold their bonuses from the moment they show: one record for
// every view not yet confirmed, each adding its own bonus.
inline constexpr const char* levelUpBonusRound = "LevelUp.Bonus";
// Adds the bonus of the level reached to what the views owe and returns it: a view that shows calls
// this and keeps the amount, so a quit or a kill before it is confirmed has its bonus paid at the next
// launch, beside that of any other view still up.
std::int64_t oweLevelUpBonus();
// Credits the level bonus (level x 500) and reports it, and takes `owed`, what the view recorded when
// it showed, out of the views' debt. Each view calls it once.
void payLevelUpBonus(std::int64_t owed);

} // namespace progression
