#pragma once

#include "engine/timing/routine.h"
#include "frame/mono_singletion.h"
#include "platform/services/named_event_analytics.h"

#include <string>
#include <string_view>

namespace commerce {

// Sends the named events that carry parameters: the rewarded-video funnel, the double-win window,
// level-ups with the usage counters, and two attribution outcomes. A service on the root node,
// added on first use.
//
// Every operation clears the one parameter table `dic`, fills it and sends it, so parameters never
// leak from one event into the next. The parameterless events the rest of the game sends go through
// the static `FlurryLog`.
class FlurryManager : public frame::MonoSingletion<FlurryManager> {
public:
    // "reward-video-show", "reward-video-complete", "reward-video-click" with "where".
    void RewardVideoShow(std::string_view where);
    void RewardVideoComplete(std::string_view where);
    void RewardVideoClick(std::string_view where);
    // "chest_show" and "chest_click" with "where".
    void ShowDoubleWindow(std::string_view where);
    void ShowDoubleWindowClick(std::string_view where);
    // "level_up" with the level and the stored counters "total_spin_cnt", "total_inter_cnt" and
    // "total_reward_cnt" (0 when absent).
    void LevelUpEvent(int level);
    // "tapjoy_user_out" and "no_tapjoy_user_in", each 2 s of game time later (paused with the game).
    void TapjoyOut();
    void NoTapjoyIn();
    // A short notice in the middle of the screen (the phone's toast); nothing in the game shows one yet.
    void ShowToastMessage(std::string_view message);

    static void FlurryLog(std::string_view event, const platform::EventParameters& parameters);
    static void FlurryLog(std::string_view event);

    platform::EventParameters dic;

private:
    void sendWhere(std::string_view event, std::string_view where);
    engine::Routine sendLater(std::string event, float delay);
};

} // namespace commerce
