/*
 * Checks DateTime, a count of ticks starting at midnight on 1 January of year 1, and the two
 * clocks that hand it out. The tests build dates from fields, turn them into ticks or text and
 * come back again, so an error in one direction shows up against the other. Fixed tick counts and
 * weekdays anchor the scale, because a round trip alone would miss an error shared by both
 * directions. Where a parse result is compared with a plain DateTime, a parse that yields nothing
 * fails the comparison too.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Dereferences the result of make() unchecked, so pass only fields that make() accepts. Impossible
// dates are tested through make() itself.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::make(y, mo, d, h, mi, s);
}

TEST(DateTime, TicksOfKnownDates) {
    EXPECT_EQ(DateTime().ticks(), 0);
    EXPECT_EQ(at(2000, 1, 1).ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(at(2024, 2, 29).ticks(), 638'447'616'000'000'000);
    // 739'969 whole days at 864'000'000'000 ticks each, plus 4:57:48, which is 17'868 seconds at
    // 10'000'000 ticks each.
    EXPECT_EQ(at(2026, 12, 20, 4, 57, 48).ticks(), 639'333'394'680'000'000);
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59).plusTicks(9'999'999).ticks(), DateTime::maxTicks);
}

TEST(DateTime, FieldsSurviveTheRoundTripThroughTicks) {
    // One date in each awkward place: the first day, leap days of each rule, year ends, the last day.
    const DateTime dates[] = {
        at(1, 1, 1),          at(1600, 2, 29, 12), at(1900, 2, 28, 23, 59, 59), at(2000, 2, 29, 0, 0, 1),
        at(2023, 12, 31, 23), at(2024, 3, 1),      at(9999, 12, 31, 23, 59, 59)};
    for (const DateTime& date : dates) {
        const DateTime back = DateTime::fromTicks(date.ticks());
        // The six fields rebuild the same date only because no entry in the table has a fraction
        // of a second; the fraction gets its own check below.
        EXPECT_EQ(
            *DateTime::make(back.year(), back.month(), back.day(), back.hour(), back.minute(), back.second()),
            date)
            << date.toIsoText();
    }
    const DateTime withFraction = *DateTime::make(2026, 12, 20, 4, 57, 48, 1234567);
    EXPECT_EQ(withFraction.subsecondTicks(), 1234567);
    EXPECT_EQ(withFraction.second(), 48);
}

TEST(DateTime, RefusesImpossibleFields) {
    EXPECT_FALSE(DateTime::make(2023, 2, 29));
    // A year divisible by 100 is a leap year only if 400 divides it too, so 1900 has no 29
    // February while 2000 has one.
    EXPECT_FALSE(DateTime::make(1900, 2, 29));
    EXPECT_TRUE(DateTime::make(2000, 2, 29));
    EXPECT_FALSE(DateTime::make(2026, 4, 31));
    EXPECT_FALSE(DateTime::make(2026, 13, 1));
    EXPECT_FALSE(DateTime::make(0, 1, 1));
    EXPECT_FALSE(DateTime::make(2026, 1, 1, 24));
    EXPECT_FALSE(DateTime::make(2026, 1, 1, 0, 60));
    // The fraction must stay below one whole second: 9'999'999 is the highest that fits, and
    // ticksPerSecond is refused rather than carried into the seconds.
    EXPECT_FALSE(DateTime::make(2026, 1, 1, 0, 0, 0, DateTime::ticksPerSecond));
}

TEST(DateTime, GeneralTextUsesTheTwelveHourClock) {
    struct Case {
        DateTime time;
        const char* text;
    };
    // Hour 0 is written as 12 AM, hour 12 as 12 PM, and 13 becomes 1 PM. Month, day and hour get
    // no leading zero, but the year is padded to four digits.
    const Case cases[] = {
        {at(2026, 12, 20, 4, 57, 48), "12/20/2026 4:57:48 AM"},
        {at(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {at(2026, 1, 5, 0, 30, 5), "1/5/2026 12:30:05 AM"},
        {at(2026, 1, 5, 11, 59, 59), "1/5/2026 11:59:59 AM"},
        {at(2026, 1, 5, 12, 0, 0), "1/5/2026 12:00:00 PM"},
        {at(2026, 1, 5, 13, 1, 2), "1/5/2026 1:01:02 PM"},
        {at(2026, 1, 5, 23, 59, 59), "1/5/2026 11:59:59 PM"},
        {at(33, 7, 4, 9, 8, 7), "7/4/0033 9:08:07 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.toGeneralText(), c.text);
        EXPECT_EQ(DateTime::parseGeneral(c.text), c.time) << c.text;
    }
    // Fractions of a second are not written, so they are lost on the way back.
    const DateTime fine = *DateTime::make(2026, 12, 20, 4, 57, 48, 9'999'999);
    EXPECT_EQ(DateTime::parseGeneral(fine.toGeneralText()), fine.plusTicks(-9'999'999));
}

TEST(DateTime, ParsesLenientGeneralTextButNoNonsense) {
    EXPECT_EQ(DateTime::parseGeneral(" 12/20/2026 4:57:48 am "), at(2026, 12, 20, 4, 57, 48));
    EXPECT_EQ(DateTime::parseGeneral("12/20/2026"), at(2026, 12, 20));
    // Without an AM or PM mark the hour is read on the 24-hour clock.
    EXPECT_EQ(DateTime::parseGeneral("12/20/2026 16:57"), at(2026, 12, 20, 16, 57));
    EXPECT_EQ(DateTime::parseGeneral("12/20/2026 4:57 PM"), at(2026, 12, 20, 16, 57));
    // With a mark the hour must lie between 1 and 12, so both 0 AM and 13 PM are refused, and
    // minutes need two digits.
    for (const char* bad : {"", "12/20", "13/1/2026", "2/30/2026", "12/20/2026 0:00:00 AM",
                            "12/20/2026 13:00:00 PM", "12/20/2026 4:57:48 XM", "12/20/2026 4:5:48 AM",
                            "12/20/2026 4:57:48 AM extra", "-1/20/2026", "12/20/12026"})
        EXPECT_FALSE(DateTime::parseGeneral(bad)) << bad;
}

TEST(DateTime, IsoTextForTheCommandLine) {
    EXPECT_EQ(DateTime::parseIso("2026-01-05T12:00:00"), at(2026, 1, 5, 12));
    EXPECT_EQ(DateTime::parseIso("2026-01-05 12:00"), at(2026, 1, 5, 12));
    EXPECT_EQ(DateTime::parseIso("2026-01-05"), at(2026, 1, 5));
    EXPECT_EQ(at(2026, 1, 5, 12, 3, 4).toIsoText(), "2026-01-05T12:03:04");
    EXPECT_FALSE(DateTime::parseIso("2026-1-5T12:00:00"));
    EXPECT_FALSE(DateTime::parseIso("2026-02-30"));
}

TEST(DateTime, DayArithmeticAndWeekdays) {
    EXPECT_EQ(DateTime().weekday(), Weekday::Monday);
    EXPECT_EQ(at(2026, 12, 20).weekday(), Weekday::Sunday);
    EXPECT_EQ(at(2000, 2, 29).weekday(), Weekday::Tuesday);

    EXPECT_EQ(at(2024, 2, 28, 22).plusDays(1), at(2024, 2, 29, 22));
    EXPECT_EQ(at(2023, 2, 28, 22).plusDays(1), at(2023, 3, 1, 22));
    EXPECT_EQ(at(2026, 12, 31, 23, 59, 59).plusSeconds(1), at(2027, 1, 1));
    EXPECT_EQ(at(2026, 3, 1).plusDays(-1), at(2026, 2, 28));

    const DateTime late = at(2026, 12, 20, 23, 59, 59), early = at(2026, 12, 21, 0, 0, 1);
    EXPECT_FALSE(late.sameDay(early));
    EXPECT_TRUE(early.sameDay(at(2026, 12, 21, 23)));
    // Days are counted by calendar date, not in spans of 24 hours: these moments are two seconds
    // apart, yet one day.
    EXPECT_EQ(early.daysSince(late), 1);
    EXPECT_EQ(late.daysSince(early), -1);
    EXPECT_EQ(at(2027, 1, 1).daysSince(at(2026, 1, 1)), 365);
    EXPECT_EQ(early.date(), at(2026, 12, 21));
    EXPECT_LT(late, early);

    // Arithmetic past either end stops there instead of wrapping.
    EXPECT_EQ(DateTime().plusDays(-1), DateTime());
    EXPECT_EQ(at(9999, 12, 31).plusDays(5).ticks(), DateTime::maxTicks);
    // This many days times the ticks in a day does not fit in 64 bits, so checking the product
    // afterwards would be too late.
    EXPECT_EQ(at(2026, 1, 1).plusDays(INT64_MAX).ticks(), DateTime::maxTicks);
}

TEST(Clocks, ManualClockMovesOnlyWhenTold) {
    ManualClock clock(at(2026, 1, 5, 12));
    EXPECT_EQ(clock.now(), at(2026, 1, 5, 12));
    clock.advanceSeconds(90.5);
    EXPECT_EQ(clock.now(), at(2026, 1, 5, 12, 1, 30).plusTicks(DateTime::ticksPerSecond / 2));
    clock.set(at(2027, 1, 1));
    EXPECT_EQ(clock.now(), at(2027, 1, 1));

    const DateTime system = SystemClock().now();
    EXPECT_GE(system.year(), 2024);
}

} // namespace
} // namespace platform
