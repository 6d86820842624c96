/*
 * Converts between calendar fields, text and a count of 100-ns ticks, with integer arithmetic
 * throughout. Fields read from text or from the system clock pass through DateTime::make(), which
 * checks the ranges before daysFromCivil() turns them into days; the accessors and text writers go
 * back through civilFromDays(). Both parsers drive a Scanner, which moves forward when a piece
 * matches and stays put when it doesn't. The tick count is kept within 0 and maxTicks, and the
 * arithmetic relies on that.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace platform {
namespace {

// Days from 1 January of year 1 to the given date of the proleptic Gregorian calendar, by the usual
// era arithmetic (400-year eras of 146097 days), shifted so that years start in March.
std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, which puts the leap day last,
    // where it shifts no other month.
    const std::int64_t y = std::int64_t(year) - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are moved down first: -1 gives era -1, not
    // 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May. 1 January has m = 10 and gives 306, which the offset below takes
    // off again, so 1 January of year 1 is day 0.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t daysFromEpochToYearOne = 719'468 - 719'162; // 0000-03-01 to 0001-01-01
    return era * 146'097 + dayOfEra - daysFromEpochToYearOne;
}

struct CivilDate {
    int year, month, day;
};

// The inverse of daysFromCivil(), with the same March-based years and 400-year eras.
CivilDate civilFromDays(std::int64_t daysSinceYearOne) {
    const std::int64_t z = daysSinceYearOne + (719'468 - 719'162);
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // The corrections take out leap days before the division by 365, so that the last day of a
    // leap year doesn't spill into the next. For the last day of an era, 146096 - 100 + 4 - 1 =
    // 145999, which gives year 399 and not 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 of the shifted year gives 1532 / 153 = 10, which is January, and then day 306 - 306
    // + 1 = 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// A small cursor over text that reads unsigned decimal fields with from_chars, which ignores the
// C locale.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Measures the whole run of digits first, so "123" is refused where two digits are allowed
    // instead of being split. On failure neither the cursor nor the output changes. The callers
    // ask for four digits at most, so the value fits an int.
    bool number(int& out, int minDigits, int maxDigits) {
        std::size_t digits = 0;
        while (pos_ + digits < text_.size() && text_[pos_ + digits] >= '0' && text_[pos_ + digits] <= '9')
            ++digits;
        if (digits < std::size_t(minDigits) || digits > std::size_t(maxDigits)) return false;
        std::from_chars(text_.data() + pos_, text_.data() + pos_ + digits, out);
        pos_ += digits;
        return true;
    }
    // A mismatch leaves the cursor where it was, which lets the parsers use this to test for
    // optional parts.
    bool literal(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }
    // Reads "AM" or "PM" in any case; gives 0 for AM, 12 for PM, -1 when neither is there.
    int meridiem() {
        if (text_.size() - pos_ < 2) return -1;
        // Clearing bit 0x20 turns a lower-case ASCII letter into its capital.
        const char a = char(text_[pos_] & ~0x20), m = char(text_[pos_ + 1] & ~0x20);
        if (m != 'M' || (a != 'A' && a != 'P')) return -1;
        pos_ += 2;
        return a == 'A' ? 0 : 12;
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Strips blanks and tabs but no line breaks, so text ending in a newline fails to parse.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// 2000 is a leap year, 1900 is not.
bool DateTime::isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Gives 0 for a month outside 1 to 12.
int DateTime::daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       std::int64_t subsecondTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (subsecondTicks < 0 || subsecondTicks >= ticksPerSecond) return std::nullopt;
    const std::int64_t seconds = hour * 3600 + minute * 60 + second;
    return DateTime(daysFromCivil(year, month, day) * ticksPerDay + seconds * ticksPerSecond +
                    subsecondTicks);
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, maxTicks));
}

int DateTime::year() const {
    return civilFromDays(ticks_ / ticksPerDay).year;
}
int DateTime::month() const {
    return civilFromDays(ticks_ / ticksPerDay).month;
}
int DateTime::day() const {
    return civilFromDays(ticks_ / ticksPerDay).day;
}

// 1 January of year 1 was a Monday.
Weekday DateTime::weekday() const {
    // Weekday starts with Sunday as 0, so day 0 must give 1; day 6 gives 7 % 7 = 0, a Sunday.
    return Weekday((ticks_ / ticksPerDay + 1) % 7);
}

DateTime DateTime::plusTicks(std::int64_t ticks) const {
    // Clamp before adding so that the sum cannot overflow.
    if (ticks > maxTicks - ticks_) return DateTime(maxTicks);
    // ticks_ is never negative, so its negation can't overflow.
    if (ticks < -ticks_) return DateTime(0);
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::plusSeconds(std::int64_t seconds) const {
    // One second more than the range holds: the clamped product still fits 64 bits, yet it is
    // large enough for plusTicks() to stop at the end of the range.
    constexpr std::int64_t limit = maxTicks / ticksPerSecond + 1;
    return plusTicks(std::clamp(seconds, -limit, limit) * ticksPerSecond);
}

DateTime DateTime::plusDays(std::int64_t days) const {
    constexpr std::int64_t limit = maxTicks / ticksPerDay + 1;
    return plusTicks(std::clamp(days, -limit, limit) * ticksPerDay);
}

std::string DateTime::toGeneralText() const {
    const CivilDate d = civilFromDays(ticks_ / ticksPerDay);
    const int h = hour();
    // Hours 0 and 12 both show as 12; 13 shows as 1.
    const int twelveHour = h % 12 == 0 ? 12 : h % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", d.month, d.day, d.year, twelveHour, minute(),
                       second(), h < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::parseGeneral(std::string_view text) {
    Scanner s(trim(text));
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!s.number(month, 1, 2) || !s.literal('/') || !s.number(day, 1, 2) || !s.literal('/') ||
        !s.number(year, 1, 4))
        return std::nullopt;
    if (s.atEnd()) return make(year, month, day);
    s.skipBlanks();
    if (!s.number(hour, 1, 2) || !s.literal(':') || !s.number(minute, 2, 2)) return std::nullopt;
    // Once a colon has been read, two digits of seconds must follow.
    if (s.literal(':') && !s.number(second, 2, 2)) return std::nullopt;
    s.skipBlanks();
    if (const int offset = s.meridiem(); offset >= 0) {
        // On the 12-hour clock 12 stands for 0: 12 AM gives 0, 12 PM gives 0 + 12 = 12 and 4 PM
        // gives 16. Hour 0 or 13 with a marker is refused.
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + offset;
    }
    if (!s.atEnd()) return std::nullopt;
    return make(year, month, day, hour, minute, second);
}

std::string DateTime::toIsoText() const {
    const CivilDate d = civilFromDays(ticks_ / ticksPerDay);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.year, d.month, d.day, hour(), minute(),
                       second());
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    Scanner s(trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Unlike the general form, the fields have fixed widths, so "2026-1-5" is refused.
    if (!s.number(year, 4, 4) || !s.literal('-') || !s.number(month, 2, 2) || !s.literal('-') ||
        !s.number(day, 2, 2))
        return std::nullopt;
    if (s.atEnd()) return make(year, month, day);
    if (!s.literal('T') && !s.literal(' ')) return std::nullopt;
    if (!s.number(hour, 2, 2) || !s.literal(':') || !s.number(minute, 2, 2)) return std::nullopt;
    if (s.literal(':') && !s.number(second, 2, 2)) return std::nullopt;
    if (!s.atEnd()) return std::nullopt;
    return make(year, month, day, hour, minute, second);
}

DateTime SystemClock::now() const {
    // The nanoseconds are divided by 100 to make ticks; at most 999'999'999 / 100 = 9'999'999, the
    // largest fraction make() accepts.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // A leap second (tm_sec 60) is folded into the second before it.
    const auto time = DateTime::make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, std::min(local.tm_sec, 59), now.tv_nsec / 100);
    // A system year outside 1 to 9999 yields midnight of 1 January of year 1.
    return time.value_or(DateTime{});
}

} // namespace platform
