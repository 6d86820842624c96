/*
 * Checks the baccarat betting rules as plain functions, without a table or scene. Area rates turn
 * a stake into a return, a finished hand becomes a list of winning areas, and that list decides
 * what a set of placed bets gets back. The chip checks take a room's numbers or the areas already
 * bet on, and the last test covers the three ways of shortening an amount.
 */
#include "tables/baccarat/bet_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace tables {
namespace {

TEST(BetRulesTest, ReturnsAreSinglePrecisionAndTruncated) {
    // 7 x 1.95 = 13.65 comes back as 13, because the fraction is dropped rather than rounded.
    // Returns include the stake, so 195 for 100 is a gain of 95.
    EXPECT_EQ(winningReturn(areaRate(area::banker), 7), 13);
    EXPECT_EQ(winningReturn(areaRate(area::banker), 100), 195);
    EXPECT_EQ(winningReturn(areaRate(area::tie), 100), 900);
    EXPECT_EQ(winningReturn(areaRate(area::player), 100), 200);
    EXPECT_EQ(winningReturn(areaRate(area::playerPair), 50), 600);
    // An area without a rate of its own falls back to 1.
    EXPECT_EQ(areaRate(area::none), 1.f);
    EXPECT_EQ(areaRate(6), 1.f);
}

TEST(BetRulesTest, TheHandDecidesAreasAndRecordCodes) {
    // The arguments are the player total, banker total, player pair and banker pair. The record
    // code is 200, 300 or 400 for player, tie or banker, plus 1 for a player pair and 10 for a
    // banker pair: 400 + 1 + 10 = 411. The vectors compare in order, so pairs must come before the
    // winner.
    auto bankerBothPairs = decideHand(3, 7, true, true);
    EXPECT_EQ(bankerBothPairs.result, (std::vector<int>{area::playerPair, area::bankerPair, area::banker}));
    EXPECT_EQ(bankerBothPairs.recordCode, 411);
    EXPECT_STREQ(bankerBothPairs.textKey, "BankerWin");

    auto player = decideHand(9, 2, true, false);
    EXPECT_EQ(player.result, (std::vector<int>{area::playerPair, area::player}));
    EXPECT_EQ(player.recordCode, 201);
    EXPECT_STREQ(player.textKey, "PlayerWin");

    auto tie = decideHand(5, 5, false, true);
    EXPECT_EQ(tie.result, (std::vector<int>{area::bankerPair, area::tie}));
    EXPECT_EQ(tie.recordCode, 310);
    EXPECT_STREQ(tie.textKey, "Tie");
}

TEST(BetRulesTest, ATieReturnsPlayerAndBankerStakes) {
    auto tie = decideHand(4, 4, false, false);
    std::vector<PlacedBet> sides{{area::player, 100}, {area::banker, 50}};
    EXPECT_EQ(roundReturn(sides, tie), 150);
    std::vector<PlacedBet> withTie{{area::player, 100}, {area::tie, 100}, {area::playerPair, 10}};
    // The player stake comes back as 100, the tie bet returns 100 x 9 = 900, and the lost pair bet
    // adds nothing.
    EXPECT_EQ(roundReturn(withTie, tie), 100 + 900);

    auto banker = decideHand(1, 6, false, false);
    EXPECT_EQ(roundReturn(sides, banker), 97); // 1.95 x 50 = 97.5
    EXPECT_EQ(roundReturn(withTie, banker), 0);
}

TEST(BetRulesTest, ChipsFitTheLimitTheCoinsAndOneSide) {
    BetRoom room{.totalBet = 9'950, .maxBet = 10'000, .coins = 1'000'000};
    EXPECT_TRUE(fitsLimits(50, room)); // reaching the limit exactly is allowed
    room.totalBet = 10'000;
    EXPECT_FALSE(fitsLimits(50, room));
    // Now the coins are the tighter bound. Bets on the table have not been taken from them yet, so
    // 1000 - 900 leaves 100 to place.
    room = {.totalBet = 900, .maxBet = 10'000, .coins = 1'000};
    EXPECT_TRUE(fitsLimits(100, room));
    EXPECT_FALSE(fitsLimits(101, room));
    EXPECT_FALSE(fitsLimits(0, room));  // an all-in chip with nothing left
    EXPECT_FALSE(fitsLimits(-5, room)); // coins spent elsewhere since the chip was made

    std::vector<int> playerOnTable{area::tie, area::player};
    // Only the opposite side is refused. More on the same side, a tie or a pair can still join a
    // player bet.
    EXPECT_FALSE(sideAllowed(area::banker, playerOnTable, false));
    EXPECT_TRUE(sideAllowed(area::player, playerOnTable, false));
    EXPECT_TRUE(sideAllowed(area::tie, playerOnTable, false));
    EXPECT_TRUE(sideAllowed(area::bankerPair, playerOnTable, false));
    EXPECT_TRUE(sideAllowed(area::banker, playerOnTable, true)); // last round's bets are dropped
}

TEST(BetRulesTest, Labels) {
    // Amounts keep one decimal unless it is zero, while chip and button labels cut down to the
    // whole unit: 1500 reads 1.5K, 1k and 1K.
    EXPECT_EQ(amountText(1500), "1.5K");
    EXPECT_EQ(amountText(250), "250");
    EXPECT_EQ(amountText(2'000'000), "2M");
    EXPECT_EQ(amountText(3'600'000'000), "3.6B");
    EXPECT_EQ(amountText(0), "0");
    EXPECT_EQ(chipLabel(1500), "1k");
    EXPECT_EQ(buttonLabel(1500), "1K");
    EXPECT_EQ(buttonLabel(10'000'000), "10M");
    EXPECT_EQ(chipLabel(999), "999");
    EXPECT_EQ(chipLabel(2'500'000'000), "2B");
}

} // namespace
} // namespace tables
