/*
 * Pins down how 64-bit integers, booleans and dates are laid over the text and int entries of a
 * preferences store. The fixture opens one store in a fresh folder. Tests write through an
 * encoding helper and inspect the raw entry, or plant a raw entry and read it through the helper.
 * Absent entries and malformed text must give the caller's fallback, and reading an absent key
 * must not create it.
 */
#include "platform/preference_encodings.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {
using testing::TempFolder;

class PreferenceEncodings : public ::testing::Test {
protected:
    // Declared before prefs, which is opened from its path and must be closed before the folder is
    // removed.
    TempFolder folder;
    Preferences prefs = Preferences::openInFolder(folder.path()).value();
};

TEST_F(PreferenceEncodings, LongsAreDecimalText) {
    const std::int64_t values[] = {0,
                                   -1,
                                   5'000'000'000,
                                   -5'000'000'000,
                                   std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t value : values) {
        setLong(prefs, "money", value);
        EXPECT_EQ(prefs.getString("money"), std::to_string(value));
        EXPECT_EQ(getLong(prefs, "money", 7), value);
    }
    EXPECT_EQ(getLong(prefs, "absent", -9'000'000'000), -9'000'000'000);
    EXPECT_FALSE(prefs.hasKey("absent"));
    // The whole text has to be a number in range: "12x" gives the fallback 7, not a partial 12,
    // and twenty nines overflow 64 bits.
    for (const char* bad : {"", "12x", "+5", "99999999999999999999", " 1"}) {
        prefs.setString("money", bad);
        EXPECT_EQ(getLong(prefs, "money", 7), 7) << bad;
    }
}

TEST_F(PreferenceEncodings, BoolsAreOneOrZero) {
    setBool(prefs, "sound", true);
    EXPECT_EQ(prefs.getInt("sound"), 1);
    setBool(prefs, "sound", false);
    EXPECT_EQ(prefs.getInt("sound", 9), 0);
    prefs.setInt("sound", 2);
    EXPECT_FALSE(getBool(prefs, "sound", true)) << "only 1 is true";
    EXPECT_TRUE(getBool(prefs, "absent", true));
    EXPECT_FALSE(getBool(prefs, "absent", false));
    EXPECT_FALSE(prefs.hasKey("absent"));
}

TEST_F(PreferenceEncodings, DatesAreGeneralText) {
    // The text form ends at the second, so the last argument, 5'000'000 ticks, is lost and the
    // date read back is that much earlier.
    const DateTime when = *DateTime::make(2026, 12, 20, 4, 57, 48, 5'000'000);
    const DateTime fallback = *DateTime::make(2000, 1, 1);
    setDate(prefs, "lastLaunchTime", when);
    EXPECT_EQ(prefs.getString("lastLaunchTime"), "12/20/2026 4:57:48 AM");
    ASSERT_TRUE(prefs.commit().ok());
    const Preferences reopened = Preferences::openInFolder(folder.path()).value();
    EXPECT_EQ(getDate(reopened, "lastLaunchTime", fallback), when.plusTicks(-5'000'000))
        << "the second is kept";

    prefs.setString("blank", "");
    EXPECT_EQ(getDate(prefs, "blank", fallback), fallback);
    EXPECT_EQ(getDate(prefs, "absent", fallback), fallback);
    prefs.setString("garbled", "yesterday");
    EXPECT_EQ(getDate(prefs, "garbled", fallback), fallback);
}

} // namespace
} // namespace platform
