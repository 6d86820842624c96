/*
 * Turns clock readings and stored stamps into waits and label texts. Both gifts share waitOf,
 * which looks only at the instants it is given, so restarting a wait is left to the caller that
 * writes the stamp.
 */
#include "progression/gifts/gift_rules.h"

#include "frame/gui_persistence_data.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <cstdio>

namespace progression {

std::int64_t nowTicks() {
    return platform::services().clock->now().ticks();
}

std::int64_t readStamp(std::string_view key) {
    return frame::GUIPersistenceData::GetLong(key, 0);
}

void writeStamp(std::string_view key, std::int64_t ticks) {
    frame::GUIPersistenceData::SetLong(key, ticks);
}

namespace {

GiftWait waitOf(std::int64_t now, std::int64_t last, std::int64_t seconds) {
    const auto elapsed = now - last;
    if (elapsed >= seconds * ticksPerSecond) return {.ready = true, .remaining = 0};
    // Part seconds are dropped from elapsed, so the rest rounds up: after 899.5 s of 900 the
    // result is 1, and 0 comes only with ready.
    return {.ready = false, .remaining = seconds - elapsed / ticksPerSecond};
}

} // namespace

GiftWait fifteenMinuteWait(std::int64_t now, std::int64_t last) {
    return waitOf(now, last, fifteenMinuteSeconds);
}

GiftWait twoHourWait(std::int64_t now, std::int64_t last) {
    return waitOf(now, last, twoHourSeconds);
}

std::string minutesSeconds(std::int64_t seconds) {
    char text[64];
    // Whole hours are cut off: 3725 s leaves 125 s within the hour and reads "02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds % 3600 / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string hoursMinutesSeconds(std::int64_t seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

int clampMegaBonusCount(int stored) {
    return std::clamp(stored, 0, megaBonusSteps);
}

} // namespace progression
