#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace progression {

// Instants of the timed gifts, the sign-in and the lobby entry are local wall-clock ticks (100 ns
// since the year 1) kept as decimal text in the preferences.
inline constexpr std::int64_t ticksPerSecond = 10'000'000;

std::int64_t nowTicks();
// The stored instant; absent or unreadable reads as 0, which makes every wait look long over.
std::int64_t readStamp(std::string_view key);
void writeStamp(std::string_view key, std::int64_t ticks);

// Where a gift's wait stands at one tick.
struct GiftWait {
    bool ready = false;
    // Whole seconds still to wait; larger than the full wait when the clock was set back.
    std::int64_t remaining = 0;
};

inline constexpr std::int64_t fifteenMinuteSeconds = 900;
inline constexpr std::int64_t twoHourSeconds = 7200;
inline constexpr int fifteenMinuteCoins = 200;
// The 2-hour gift's steps: collections 1 to 4 pay, the fifth opens the mega wheel.
inline constexpr int megaBonusSteps = 5;

// The 15-minute gift is ready once 900 s have passed since the last collection.
GiftWait fifteenMinuteWait(std::int64_t now, std::int64_t last);
// The 2-hour gift is ready once 7200 s have passed since its wait began.
GiftWait twoHourWait(std::int64_t now, std::int64_t last);

// "mm:ss" of the seconds within the hour, as the 15-minute label reads.
std::string minutesSeconds(std::int64_t seconds);
// "hh:mm:ss", as the 2-hour label and the midnight countdowns read.
std::string hoursMinutesSeconds(std::int64_t seconds);

// A stored step count forced into 0..5, so a damaged value can never pay a sixth step.
int clampMegaBonusCount(int stored);

} // namespace progression
