#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "frame/player_data.h"
#include "frame/profile/level_sweap_light.h"
#include "toolkit/numbers/coin_count_up.h"

#include <cstdint>
#include <string>

namespace frame {

// The language file of the profile's texts.
inline constexpr const char* profileTextFile = "profile";

// "LEVEL 14" in the current language.
std::string levelCaption(int level);

// The profile top bar: the player's coins, level and experience, kept current while the player
// plays.
//
// A change of coins is counted up (or down) over the next 24 frames, with the rising-balance sound
// when the coins grow; a change smaller than 24 shows at once, in the frame of the change. Coins
// are shown as plain digits, the level as "LEVEL " and the number, the experience as the bar's fill.
//
// It follows the profile through `updateMoneyUI`, `updatePlayerData` and `updatePlayerExperience`
// from its start until it is destroyed. Starting also builds the profile's bet ladder.
class TopBarController : public toolkit::CoinCountUp {
public:
    engine::Ref<LevelSweapLight> levelSweap;
    engine::Ref<engine::Text> moneyDisplay;
    engine::Ref<engine::Text> LevelText;
    // The number on the level star beside the bar; optional.
    engine::Ref<engine::Text> levelNumber;

    TopBarController() : CoinCountUp(false) {}

    // Shows the profile's coins at once (a running count overwrites them on its next step).
    void updateMoney();
    // Shows the coins and the level at once and sweeps the experience bar to its new fill.
    void updateTopBarInfo();

protected:
    void onStart() override;
    void onDestroy() override;
    void showMoney(std::int64_t money) override;
    // A rise plays the rising-balance sound for as long as the count runs.
    void countStarts(std::int64_t change) override;

private:
    void showLevel();
    float experienceShare();

    engine::Ref<PlayerData> profile_;
};

} // namespace frame
