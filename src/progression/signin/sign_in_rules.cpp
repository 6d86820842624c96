/*
 * Works out the streak and its pay from the arguments alone, keeping no state.
 */
#include "progression/signin/sign_in_rules.h"

#include <algorithm>

namespace progression {

namespace {
constexpr std::int64_t second = 10'000'000;
constexpr std::int64_t day = 86'400 * second;
} // namespace

StreakStep nextStreak(std::int64_t nowTicks, std::int64_t lastOpenTicks, int storedStreak) {
    const auto d = nowTicks - lastOpenTicks;
    // A lag of less than a second falls through and still grows the streak.
    if (d <= -second) return {.streak = 1, .fakeTime = true};
    if (d >= day) return {.streak = 1};
    if (storedStreak >= 7) return {.streak = 1};
    // A stored 4 gives 5 and scrolls; a negative count is taken as 0.
    const int streak = std::max(storedStreak, 0) + 1;
    return {.streak = streak, .scrollToEnd = streak >= 5};
}

std::int64_t signInReward(int streak, int multiple, bool fakeTime) {
    if (fakeTime) return 0;
    const int index = std::clamp(streak - 1, 0, int(signInCoins.size()) - 1);
    return std::int64_t(signInCoins[std::size_t(index)]) * multiple;
}

} // namespace progression
