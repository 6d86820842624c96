/*
 * Checks what the poker records hold straight after construction, both from arguments and by
 * default.
 */
#include "tables/poker/texas_poker_records.h"

#include <gtest/gtest.h>

namespace tables::TexasPoker {
namespace {

TEST(TexasPokerRecords, TheRecordsWithConstructorsStartAsTheyShould) {
    EXPECT_EQ(TexasPokerAction("login").actionName, "login");
    EXPECT_TRUE(TexasPokerAction("login").actionData.empty());
    // 2.5 billion is past the signed 32-bit range, so a narrower chips field would fail here.
    CheckActionResponse check(2'500'000'000, "seat3");
    EXPECT_EQ(check.chips, 2'500'000'000);
    EXPECT_EQ(check.playerid, "seat3");
    EXPECT_EQ(TableEventResponse{}.currentPlayer, -1);
}

} // namespace
} // namespace tables::TexasPoker
