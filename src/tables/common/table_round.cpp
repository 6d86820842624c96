/*
 * Settles a finished round with the player's coins, tasks and play count, and runs the
 * interstitial attempt that may follow; the table passes in its own `playing` flag.
 */
#include "tables/common/table_round.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/toolkit/rt_util.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"
#include "progression/tasks/task_center.h"

#include <algorithm>
#include <limits>

namespace tables {

// A win of 3,600,000,000 becomes 2,147,483,647, and a negative one becomes 0.
std::int32_t taskAmount(std::int64_t win) {
    return std::int32_t(std::clamp<std::int64_t>(win, 0, std::numeric_limits<std::int32_t>::max()));
}

bool payRound(std::string_view round, std::int64_t stake, std::int64_t win, const RoundTasks& tasks) {
    auto profile = frame::PlayerData::Instance();
    frame::OwedCoins(round).handOver(win, frame::CoinReason::Win);
    auto centre = progression::TaskCenter::getInstance();
    if (win >= stake) {
        commerce::RtUtil::popupDialog();
        if (centre) centre->ToggleTask(tasks.win, 1);
    }
    if (centre) centre->ToggleTask(tasks.totalWin, taskAmount(win));
    profile->AddEXForCasino(stake);
    // Read after the stake is counted, so this round is included: a count going from 9 to 10
    // answers true, since 10 % 5 is 0.
    return platform::services().preferences.getInt("total_spin_cnt", 0) % playsPerInterstitial == 0;
}

void tryShowInterstitial(bool& playing) {
    auto profile = frame::PlayerData::Instance();
    auto ads = commerce::AdmobController::Instance();
    if (ads && ads->IsInterstitialLoaded()) {
        profile->notAdCount = 0;
        playing = true;
        ads->ShowInterstitial();
        return;
    }
    ++profile->notAdCount;
    playing = false;
}

} // namespace tables
