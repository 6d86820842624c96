#pragma once

#include "engine/scene/world.h"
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

// The debt under which the level-up views hold their bonuses from the moment they show: one record for
// every view not yet confirmed.
inline constexpr const char* levelUpBonusRound = "LevelUp.Bonus";

// One view's bonus, owed from the moment the view shows until it is confirmed. A view pays the bonus
// of the level as it stands when it is confirmed, so every view up in a world owes that bonus: a
// later level-up raises what the earlier views owe with its own, and a quit or a kill before they are
// confirmed has the next launch pay what their confirms would have paid.
class LevelUpDebt {
public:
    // The view shows: its bonus joins what the views up in `world` owe.
    void owe(engine::World& world);
    // The view is confirmed: credits the level bonus (level x 500) and reports it, taking this view's
    // share out of the debt. Each view calls it once.
    void pay();
    // The view goes unconfirmed (its scene ended under it): its share stays owed for the next launch.
    void leave();

private:
    engine::World* world_ = nullptr;
};

} // namespace progression
