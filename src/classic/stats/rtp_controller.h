#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>

namespace classic {

// The player's long-run statistics of the classic machines: paid spins, coins bet, coins won and a
// few counters the developer simulation steers by. Nothing in play depends on them.
//
// They live in statics, restored from the preferences when a classic machine starts and written back
// when its scene ends or the app is paused. The coin totals are stored as 32-bit integers under
// their old keys, so they stop at the largest such number instead of wrapping.
class RTPController : public engine::Component {
public:
    static inline int TOTALPLAY = 0;
    static inline int TotalLost = 0;
    static inline int TotalWin = 0;
    static inline int zeroSpinCount = 0;
    static inline int probabilityIndex = 0;
    static inline float RecentRTP25Ratio = 0;
    static inline int MaxZeroLimited = 4;
    static inline float rtp = 0;
    // The outcome kinds the simulation's steering plays on the first 50 spins.
    static constexpr std::array<int, 50> first50{1, 0, 0, 1, 0, 1, 0, 2, 1, 1, 1, 1, 0, 1, 0, 2, 0,
                                                 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1,
                                                 1, 1, 0, 1, 1, 1, 0, 0, 2, 1, 0, 1, 1, 0, 0, 0};

    // Coins won per coin bet; keeps the last ratio while nothing has been bet.
    static float RTP();
    static void RTP(float value) { rtp = value; }

    // Counts a paid spin and its total bet.
    static void countPaidSpin(std::int64_t totalBet);
    // Adds a credited win (a base-game win or a free-spin total).
    static void addWin(std::int64_t win);

    static void RestoreData();
    // Writes the counters (committed with the step); the recent ratio is stored as 0, so every
    // restore starts it afresh.
    static void SaveData();

protected:
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
};

} // namespace classic
