#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace progression {

// The day text stored at each first lobby start: year, month and day in decimal with no separator
// and no leading zeros. 11 January and 1 November of a year read alike, which is why the day test
// also compares the calendar date of the last entry stamp.
std::string dayText(const platform::DateTime& when);

// Whether a first lobby start begins a new day. First launch (no stored day text) is always one;
// otherwise the stored text must differ from today's, or the last first-start stamp (when it reads)
// must lie on another calendar date.
bool isNewDayAt(const platform::DateTime& now, const std::optional<std::string>& storedDayText,
                std::optional<std::int64_t> lastEnterTicks);

} // namespace progression
