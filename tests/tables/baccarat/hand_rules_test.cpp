#include "engine/core/random.h"
#include "tables/baccarat/deck.h"
#include "tables/baccarat/hand_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tables {
namespace {

// A value of the given rank in the first suit: rank 0 is the king (13).
int valueOfRank(int rank) {
    return rank == 0 ? 13 : rank;
}

// A shoe whose first six cards have these ranks; the rest is padding that is never dealt.
std::vector<int> shoeOfRanks(std::array<int, 6> ranks) {
    std::vector<int> shoe(shoeSize, 1);
    for (std::size_t i = 0; i < ranks.size(); ++i)
        shoe[i] = valueOfRank(ranks[i]);
    return shoe;
}

TEST(CardTest, RankSuitAndScoreFollowTheValue) {
    Card king(13), queen(12), ace(27), nine(48);
    EXPECT_EQ(king.rank, 0);
    EXPECT_EQ(king.score, 0);
    EXPECT_EQ(king.value(), 13);
    EXPECT_EQ(queen.score, 0);
    EXPECT_EQ(ace.rank, 1);
    EXPECT_EQ(ace.suit, 2);
    EXPECT_EQ(ace.score, 1);
    EXPECT_EQ(nine.score, 9);
    for (int v = 1; v <= 52; ++v)
        EXPECT_EQ(Card(v).value(), v);
}

TEST(HandRulesTest, TotalsArePointsModTenAndPairsShareARank) {
    std::array<Card, 3> aceKingNine{Card(1), Card(13), Card(9)};
    EXPECT_EQ(handTotal(aceKingNine), 0);
    std::array<Card, 2> fives{Card(5), Card(18)}, tenKing{Card(10), Card(13)}, twins{Card(7), Card(7)};
    EXPECT_EQ(handTotal(fives), 0);
    EXPECT_TRUE(isPair(fives));
    EXPECT_EQ(handTotal(tenKing), 0);
    EXPECT_FALSE(isPair(tenKing)); // both score 0 but differ in rank
    EXPECT_TRUE(isPair(twins));    // the same value from the two decks
}

TEST(HandRulesTest, TheThirdCardTable) {
    struct Case {
        int p, b, p3;
        ThirdCards expected;
    };
    const Case cases[] = {
        {6, 7, 0, {false, false}}, {7, 6, 0, {false, false}}, // both stand
        {9, 2, 0, {false, false}}, {2, 8, 0, {false, false}}, // naturals end the drawing
        {6, 5, 0, {false, true}},  {7, 0, 0, {false, true}},  // player stands, banker draws to 5
        {4, 2, 8, {true, true}},   {4, 3, 8, {true, false}},  {4, 3, 0, {true, true}},
        {4, 4, 8, {true, false}},  {4, 4, 2, {true, true}},   {4, 4, 1, {true, false}},
        {4, 5, 4, {true, true}},   {4, 5, 3, {true, false}},  {4, 6, 6, {true, true}},
        {4, 6, 5, {true, false}},  {4, 7, 6, {true, false}},  {0, 6, 7, {true, true}},
        {4, 4, 0, {true, false}},  {4, 5, 0, {true, false}},  {4, 6, 0, {true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thirdCards(c.p, c.b, c.p3), c.expected) << "P " << c.p << " B " << c.b << " p3 " << c.p3;
}

TEST(HandRulesTest, ThirdCardsComeFromTheirOwnShoePositions) {
    // Player 6 stands, banker 5 draws position 5; position 4 stays unused.
    auto hand = dealHand(shoeOfRanks({3, 2, 3, 3, 9, 4}));
    EXPECT_EQ(hand.playerCount, 2);
    ASSERT_EQ(hand.bankerCount, 3);
    EXPECT_EQ(hand.banker[2].rank, 4);
    EXPECT_EQ(hand.bankerTotal(), 9);
    EXPECT_EQ(hand.winner(), HandWinner::Banker);

    // Player 4 draws a king, banker 3 draws too.
    hand = dealHand(shoeOfRanks({2, 1, 2, 2, 0, 5}));
    EXPECT_EQ(hand.playerCount, 3);
    EXPECT_EQ(hand.bankerCount, 3);
    EXPECT_EQ(hand.playerTotal(), 4);
    EXPECT_EQ(hand.bankerTotal(), 8);
}

// Every ordered six-card start of a fresh two-deck shoe, walked by card scores: 32 cards score 0
// and 8 each score 1 to 9. The counts are the published ones for these rules.
TEST(HandRulesTest, AFreshShoeDealsThePublishedCounts) {
    std::array<std::int64_t, 10> left{};
    left[0] = 32;
    for (int s = 1; s <= 9; ++s)
        left[std::size_t(s)] = 8;
    std::array<std::int64_t, 3> wins{}; // player, banker, tie
    std::array<int, 6> scores{};
    auto walk = [&](auto&& self, int depth, std::int64_t ways) -> void {
        if (depth == 6) {
            wins[std::size_t(winnerOfScores(scores))] += ways;
            return;
        }
        for (int s = 0; s <= 9; ++s) {
            auto& n = left[std::size_t(s)];
            if (n == 0) continue;
            scores[std::size_t(depth)] = s;
            std::int64_t here = ways * n;
            --n;
            self(self, depth + 1, here);
            ++n;
        }
    };
    walk(walk, 0, 1);
    EXPECT_EQ(wins[std::size_t(HandWinner::Banker)], 501'543'728'128);
    EXPECT_EQ(wins[std::size_t(HandWinner::Player)], 487'816'735'232);
    EXPECT_EQ(wins[std::size_t(HandWinner::Tie)], 103'154'274'240);
    EXPECT_EQ(wins[0] + wins[1] + wins[2], 1'092'514'737'600);
}

TEST(DeckTest, AFreshShoeHoldsEveryValueTwiceAndAShuffleMovesEveryCard) {
    auto shoe = Deck::freshShoe();
    ASSERT_EQ(shoe.size(), std::size_t(shoeSize));
    for (int v = 1; v <= 52; ++v)
        EXPECT_EQ(std::count(shoe.begin(), shoe.end(), v), 2) << v;

    // Shuffle positions rather than values, to see where each card went.
    engine::Random random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> order(shoeSize);
        for (int i = 0; i < shoeSize; ++i)
            order[std::size_t(i)] = i;
        Deck::shuffle(order, random);
        for (int i = 0; i < shoeSize; ++i)
            EXPECT_NE(order[std::size_t(i)], i);
        // A single cycle: following the positions from 0 visits all of them.
        int at = 0, steps = 0;
        do {
            at = order[std::size_t(at)];
            ++steps;
        } while (at != 0);
        EXPECT_EQ(steps, shoeSize);
    }
}

TEST(DeckTest, TheTieTestMatchesTheDealtHand) {
    EXPECT_TRUE(Deck::shouldReSuffle(shoeOfRanks({6, 7, 1, 0, 1, 1})));  // 7 against 7
    EXPECT_FALSE(Deck::shouldReSuffle(shoeOfRanks({3, 2, 3, 3, 9, 4}))); // banker 9 over 6
    EXPECT_TRUE(Deck::shouldReSuffle(shoeOfRanks({2, 1, 2, 2, 4, 5})));  // both draw to 8
}

} // namespace
} // namespace tables
