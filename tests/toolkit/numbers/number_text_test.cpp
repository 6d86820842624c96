/*
 * Checks the plain functions that turn numbers into text: grouping by thousands, filling a format
 * string, and shortening large values with K, M or B. They need no world, so most tests are tables
 * of inputs and expected strings.
 */
#include "toolkit/numbers/number_text.h"
#include "toolkit/numbers/value_short_cut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using toolkit::GUIToolkit::Mathf::ValueShortCut;

TEST(NumberText, GroupsThousandsAndRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 2.5 becoming 3 rules out rounding halves to even. -0.4 must lose its sign once it rounds to
    // zero, and 999999.5 shows that rounding comes before grouping, as the carry adds a digit.
    for (const Case& c : {Case{1.5, 0, "2"}, Case{2.5, 0, "3"}, Case{-2.5, 0, "-3"}, Case{1.25, 1, "1.3"},
                          Case{1234567.891, 2, "1,234,567.89"}, Case{0.004, 2, "0.00"}, Case{-0.4, 0, "0"},
                          Case{999999.5, 0, "1,000,000"}})
        EXPECT_EQ(toolkit::groupedDigits(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(toolkit::groupedDigits(std::int64_t{0}), "0");
    EXPECT_EQ(toolkit::groupedDigits(std::int64_t{999}), "999");
    EXPECT_EQ(toolkit::groupedDigits(std::int64_t{-5000}), "-5,000");
    EXPECT_EQ(toolkit::groupedDigits(std::int64_t{150'000'000}), "150,000,000");
    // The smallest 64-bit value has no positive counterpart in its type, so simply negating it
    // would overflow.
    EXPECT_EQ(toolkit::groupedDigits(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(NumberText, GroupsThousandsWhateverTheSign) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1'248'500, "1,248,500"},
                   Case{250'000'000'000, "250,000,000,000"}, Case{-12'345, "-12,345"},
                   Case{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(toolkit::groupedDigits(c.amount), c.text);
}

TEST(NumberText, CompositeFormatsAndTheirLiteralText) {
    EXPECT_EQ(toolkit::formatComposite("{0:N0} coins", std::int64_t{1234567}), "1,234,567 coins");
    EXPECT_EQ(toolkit::formatComposite("x{0}", 1.5), "x1.5");
    // N without a digit count means two decimals.
    EXPECT_EQ(toolkit::formatComposite("{0:N}", std::int64_t{1234}), "1,234.00");
    // F rounds like N but does not group the thousands.
    EXPECT_EQ(toolkit::formatComposite("{0:F1}", 1234.56), "1234.6");
    // Doubled braces stand for literal ones, so the outer pairs become { and } around the
    // filled-in 7.
    EXPECT_EQ(toolkit::formatComposite("{{{0}}}", std::int64_t{7}), "{7}");
}

TEST(ValueShortCut, AbbreviatesWithTheQuotientsOwnDigits) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The quotient is printed unrounded, so 999,999 stays 999.999K instead of becoming 1M.
    // Negative values get neither a suffix nor grouping.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1'000, "1K"}, Case{1'500, "1.5K"},
                          Case{999'999, "999.999K"}, Case{1'000'000, "1M"}, Case{1'234'567, "1.234567M"},
                          Case{2'500'000'000, "2.5B"}, Case{-5'000, "-5000"}}) {
        EXPECT_EQ(ValueShortCut::ShortForValue(c.value), c.text) << c.value;
        // The 32-bit overload must agree wherever the value fits; 2,500,000,000 does not and is
        // skipped.
        if (c.value >= INT32_MIN && c.value <= INT32_MAX) {
            EXPECT_EQ(ValueShortCut::ShortForValue(std::int32_t(c.value)), c.text) << c.value;
        }
    }
    EXPECT_EQ(ValueShortCut::ShortForValue(1500.f), "1.5K");
    EXPECT_EQ(ValueShortCut::ShortForValue(999.5f), "999.5");
}

TEST(ValueShortCut, FormattedFormRoundsTheQuotientSo1500ReadsTwoK) {
    // The bet buttons' format rounds the quotient: 1,500 shows as "2K", 1,499 as "1K".
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(std::int64_t{1'500}, "{0:N0}"), "2K");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(std::int64_t{1'499}, "{0:N0}"), "1K");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(std::int64_t{1'500'000}, "{0:N0}"), "2M");
    // Below 1,000 nothing is divided and no suffix is added.
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(std::int64_t{999}, "{0:N0}"), "999");
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(std::int32_t{250'000}, "{0:N0}"), "250K");
    // 12,345 / 1,000 = 12.345, which the one-decimal format turns into 12.3.
    EXPECT_EQ(ValueShortCut::ShortForFormatValue(12'345.f, "{0:N1}"), "12.3K");
}
