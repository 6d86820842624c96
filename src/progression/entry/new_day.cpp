/*
 * Settles whether a lobby start opens a new day, asking the stored day text first and the entry
 * stamp second.
 */
#include "progression/entry/new_day.h"

namespace progression {

std::string dayText(const platform::DateTime& when) {
    return std::to_string(when.year()) + std::to_string(when.month()) + std::to_string(when.day());
}

bool isNewDayAt(const platform::DateTime& now, const std::optional<std::string>& storedDayText,
                std::optional<std::int64_t> lastEnterTicks) {
    if (!storedDayText) return true;
    if (*storedDayText != dayText(now)) return true;
    // With the text equal, a missing stamp counts as the same day.
    return lastEnterTicks && !platform::DateTime::fromTicks(*lastEnterTicks).sameDay(now);
}

} // namespace progression
