/*
 * Checks how typed values pass through the preferences: dates and longs are stored as text,
 * booleans as integers, and the getters take a fallback. The tests write through the class or
 * straight into the preferences, the latter to plant values that do not parse.
 */
#include "frame/game_test.h"
#include "frame/gui_persistence_data.h"

namespace frame {
namespace {

using platform::DateTime;
using P = GUIPersistenceData;

class GUIPersistenceDataTest : public testsupport::GameTest {
protected:
    DateTime fallback = *DateTime::make(2001, 2, 3, 4, 5, 6);
};

TEST_F(GUIPersistenceDataTest, DatesReadBackToTheSecondAndBadTextsGiveTheFallback) {
    auto when = *DateTime::make(2026, 12, 20, 4, 57, 48, 1234567);
    P::SetDate("d", when);
    // The text has no place for the 1234567 fraction, so the date reads back as 4:57:48 exactly.
    EXPECT_EQ(prefs().getString("d"), "12/20/2026 4:57:48 AM");
    EXPECT_EQ(P::GetDate("d", fallback), *DateTime::make(2026, 12, 20, 4, 57, 48));
    // The last text has the right shape but names month 13 and day 45.
    for (const char* stored : {"", "yesterday", "13/45/2026 1:00:00 PM"}) {
        prefs().setString("d", stored);
        EXPECT_EQ(P::GetDate("d", fallback), fallback) << stored;
    }
    EXPECT_EQ(P::GetDate("absent", fallback), fallback);
    EXPECT_FALSE(P::HasKey("absent"));
}

TEST_F(GUIPersistenceDataTest, LongsAreDecimalTextAndBadTextsGiveTheFallback) {
    P::SetLong("l", -5'000'000'000);
    EXPECT_EQ(prefs().getString("l"), "-5000000000");
    EXPECT_EQ(P::GetLong("l", 7), -5'000'000'000);
    // 12coins is refused whole, not read as 12, and the row of nines exceeds the signed 64-bit top
    // of about 9.2e18.
    for (const char* stored : {"", "12coins", "99999999999999999999"}) {
        prefs().setString("l", stored);
        EXPECT_EQ(P::GetLong("l", 7), 7) << stored;
    }
}

TEST_F(GUIPersistenceDataTest, OnlyOneReadsAsTrueAndAbsentKeysStayAbsent) {
    prefs().setInt("b", 2);
    // A stored 2 is false even with a fallback of true, because the fallback stands in only for an
    // absent key.
    EXPECT_FALSE(P::GetBool("b", true));
    EXPECT_TRUE(P::GetBool("absent", true));
    EXPECT_FALSE(P::HasKey("absent"));
    P::SetBool("b", true);
    EXPECT_EQ(prefs().getInt("b"), 1);
    EXPECT_TRUE(P::GetBool("b", false));
}

TEST_F(GUIPersistenceDataTest, KeysAreDeletedOneByOneOrAllAtOnce) {
    P::SetString("a", "x");
    P::SetInt("b", 1);
    P::SetInt("c", 2);
    EXPECT_EQ(P::GetString("a", "-"), "x");
    EXPECT_EQ(P::GetInt("b", 0), 1);
    P::DeleteKeys({"a", "b", "never"});
    EXPECT_FALSE(P::HasKey("a"));
    EXPECT_FALSE(P::HasKey("b"));
    EXPECT_TRUE(P::HasKey("c"));
    P::Clear();
    P::Save();
    EXPECT_FALSE(P::HasKey("c"));
    EXPECT_FALSE(prefs().dirty());
}

} // namespace
} // namespace frame
