#pragma once

#include "engine/ui/text.h"
#include "frame/player_data.h"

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

// The debt under which a level-up view holds its bonus from the moment it shows.
inline constexpr const char* levelUpBonusRound = "LevelUp.Bonus";
// Records the bonus of the level reached as owed: a view that shows it calls this, so a quit or a
// kill before the view is confirmed has the bonus paid at the next launch.
void oweLevelUpBonus();
// Credits the level bonus (level x 500), ends its debt and reports it. Each view calls it once.
void payLevelUpBonus();

} // namespace progression
