#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "frame/player_data.h"
#include "frame/profile/level_sweap_light.h"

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
// when the coins grow; a change that arrives while a count runs is queued and counted from where
// the running count ends, so the display always ends on the profile's last value. Coins are shown
// as plain digits, the level as "LEVEL " and the number, the experience as the bar's fill.
//
// It follows the profile through `updateMoneyUI`, `updatePlayerData` and `updatePlayerExperience`
// from its start until it is destroyed. Starting also builds the profile's bet ladder.
class TopBarController : public engine::Component {
public:
    // Frames a count takes.
    static constexpr int countFrames = 24;

    engine::Ref<LevelSweapLight> levelSweap;
    engine::Ref<engine::Text> moneyDisplay;
    engine::Ref<engine::Text> LevelText;
    // The number on the level star beside the bar; optional.
    engine::Ref<engine::Text> levelNumber;

    // The coins the display is counting toward.
    std::int64_t CurMoney = 0;
    // A change that arrived while a count ran, not shown yet.
    std::int64_t MoneyToAdd = 0;
    // No count is running.
    bool AnimationDone = true;

    // The profile's coins changed to `money`: counts there, or queues the change.
    void syncMoney(std::int64_t money);
    // Shows the profile's coins at once (a running count overwrites them on its next step).
    void updateMoney();
    // Shows the coins and the level at once and sweeps the experience bar to its new fill.
    void updateTopBarInfo();
    // Counts from `start` by `delta` a frame, 24 times, then adds `left`; then counts whatever was
    // queued meanwhile.
    engine::Routine jumpMoneyText(std::int64_t start, std::int64_t delta, std::int64_t left);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void showMoney(std::int64_t money);
    void showLevel();
    float experienceShare();

    engine::Ref<PlayerData> profile_;
};

} // namespace frame
