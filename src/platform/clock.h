#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time, to the 100-nanosecond tick, with no time zone attached: the game only ever
// deals in the player's own wall clock. It is stored as "date ticks", the count of 100-ns intervals
// since midnight of 1 January of year 1, which is also how points in time are kept as numbers in the
// preferences. The valid range is year 1 to year 9999; arithmetic past either end clamps to it.
//
// Text forms never consult the C locale. The general form is the en-US one that the stored dates
// use, month/day/year and a 12-hour clock with seconds: "12/20/2026 4:57:48 AM".
class DateTime {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;
    // The last tick of 31 December 9999.
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    // Midnight, 1 January of year 1.
    constexpr DateTime() = default;

    // A checked date and time; nothing when any field is out of range (30 February, hour 24...).
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, std::int64_t subsecondTicks = 0);
    // Clamps the count into the valid range.
    static DateTime fromTicks(std::int64_t ticks);

    std::int64_t ticks() const { return ticks_; }

    int year() const;
    int month() const; // 1..12
    int day() const;   // 1..31
    int hour() const { return int(timeOfDay() / (3600 * ticksPerSecond)); }
    int minute() const { return int(timeOfDay() / (60 * ticksPerSecond) % 60); }
    int second() const { return int(timeOfDay() / ticksPerSecond % 60); }
    std::int64_t subsecondTicks() const { return ticks_ % ticksPerSecond; }
    Weekday weekday() const;

    // The same day at midnight; two points on one calendar day have equal dates.
    DateTime date() const { return DateTime(ticks_ - timeOfDay()); }
    bool sameDay(const DateTime& other) const { return date() == other.date(); }
    // Whole calendar days from `earlier` to this one, ignoring the time of day (negative if later).
    std::int64_t daysSince(const DateTime& earlier) const {
        return (date().ticks_ - earlier.date().ticks_) / ticksPerDay;
    }

    DateTime plusTicks(std::int64_t ticks) const;
    DateTime plusSeconds(std::int64_t seconds) const;
    DateTime plusDays(std::int64_t days) const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    // "M/d/yyyy h:mm:ss AM"; fractions of a second are dropped.
    std::string toGeneralText() const;
    // Reads the general form. The time may be left out (midnight), its seconds too, and without
    // AM or PM the hour is read on a 24-hour clock. Surrounding blanks are ignored.
    static std::optional<DateTime> parseGeneral(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss", as given to the command line's --now.
    std::string toIsoText() const;
    // Reads "yyyy-MM-ddTHH:mm:ss" (a blank may stand for the T), or a bare "yyyy-MM-dd".
    static std::optional<DateTime> parseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t timeOfDay() const { return ticks_ % ticksPerDay; }

    std::int64_t ticks_ = 0;
};

// The local wall clock, injected so that a test or a --now run decides what day it is.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;
};

// The machine's own clock in its local time zone.
class SystemClock final : public WallClock {
public:
    DateTime now() const override;
};

// A clock that stands still until told otherwise, for tests and for a run started with --now.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}

    DateTime now() const override { return now_; }
    void set(DateTime time) { now_ = time; }
    void advanceTicks(std::int64_t ticks) { now_ = now_.plusTicks(ticks); }
    void advanceSeconds(double seconds) {
        now_ = now_.plusTicks(std::int64_t(seconds * double(DateTime::ticksPerSecond)));
    }

private:
    DateTime now_;
};

} // namespace platform
