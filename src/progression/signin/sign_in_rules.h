#pragma once

#include <array>
#include <cstdint>

namespace progression {

// The seven days' rewards of the sign-in.
inline constexpr std::array<int, 7> signInCoins{500, 800, 1200, 1600, 2200, 3000, 5000};

// The streak at an opening of the sign-in panel.
struct StreakStep {
    int streak = 1;
    // The clock is at least a second behind the last opening: nothing is paid today.
    bool fakeTime = false;
    // From the fifth day on the day list scrolls to its end.
    bool scrollToEnd = false;
};

// The streak rule: a clock set back restarts at 1 and pays nothing; 24 hours or more since the
// last opening restart at 1; otherwise the streak grows by one, and after day 7 starts over at 1.
StreakStep nextStreak(std::int64_t nowTicks, std::int64_t lastOpenTicks, int storedStreak);

// The coins of a day of the streak (1..7) for a multiple; 0 when nothing is paid.
std::int64_t signInReward(int streak, int multiple, bool fakeTime);

} // namespace progression
