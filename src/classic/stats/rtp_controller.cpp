/*
 * Keeps running totals of plays, coins bet and coins won, and derives their ratio on request.
 * `RestoreData` loads the totals from the preferences and has to run before counting, since it
 * overwrites them; they are written back when the application pauses or the component is
 * destroyed.
 */
#include "classic/stats/rtp_controller.h"

#include "engine/scene/world.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <limits>

namespace classic {

namespace {

constexpr const char* totalPlayKey = "TOTALPLAYSLOT";
constexpr const char* zeroSpinKey = "zeroSpinCount";
constexpr const char* totalWinKey = "TotalWin";
constexpr const char* totalLostKey = "TotalLost";
constexpr const char* probabilityKey = "probabilityIndex";
constexpr const char* recentRatioKey = "RecentRTP25Ratio";

// Negative amounts count as 0, and the total stops at the top of `int` instead of wrapping:
// 2147483600 plus 100 gives 2147483647.
int saturatingAdd(int total, std::int64_t amount) {
    constexpr std::int64_t top = std::numeric_limits<int>::max();
    return static_cast<int>(
        std::clamp(std::int64_t{total} + std::max<std::int64_t>(amount, 0), std::int64_t{0}, top));
}

} // namespace

float RTPController::RTP() {
    // With nothing bet yet the previous ratio stays, which avoids dividing by zero. The casts keep
    // the fraction: 900 won over 1000 bet gives 0.9, not 0.
    if (TotalLost != 0) rtp = static_cast<float>(TotalWin) / static_cast<float>(TotalLost);
    return rtp;
}

void RTPController::countPaidSpin(std::int64_t totalBet) {
    TOTALPLAY = TOTALPLAY < std::numeric_limits<int>::max() ? TOTALPLAY + 1 : TOTALPLAY;
    TotalLost = saturatingAdd(TotalLost, totalBet);
}

void RTPController::addWin(std::int64_t win) {
    TotalWin = saturatingAdd(TotalWin, win);
}

void RTPController::RestoreData() {
    auto& prefs = platform::services().preferences;
    TOTALPLAY = prefs.getInt(totalPlayKey, 0);
    zeroSpinCount = prefs.getInt(zeroSpinKey, 0);
    TotalWin = prefs.getInt(totalWinKey, 0);
    TotalLost = prefs.getInt(totalLostKey, 0);
    probabilityIndex = prefs.getInt(probabilityKey, 0);
    RecentRTP25Ratio = prefs.getFloat(recentRatioKey, 0);
    // Drawn anew at each restore and never saved.
    MaxZeroLimited = engine::World::current().random().range(5, 7);
    // Called for its side effect: it brings `rtp` in line with the totals just loaded.
    RTP();
}

void RTPController::SaveData() {
    auto& prefs = platform::services().preferences;
    prefs.setInt(totalPlayKey, TOTALPLAY);
    prefs.setInt(zeroSpinKey, zeroSpinCount);
    prefs.setInt(totalWinKey, TotalWin);
    prefs.setInt(totalLostKey, TotalLost);
    prefs.setInt(probabilityKey, probabilityIndex);
    prefs.setFloat(recentRatioKey, 0);
}

void RTPController::onApplicationPause(bool paused) {
    if (paused) SaveData();
}

void RTPController::onDestroy() {
    SaveData();
}

} // namespace classic
