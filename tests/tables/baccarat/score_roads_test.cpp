#include "tables/baccarat/score_roads.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tables {
namespace {

constexpr int P = 200, T = 300, B = 400;

ScoreRoads roadsOf(std::initializer_list<int> codes) {
    ScoreRoads roads;
    for (int code : codes)
        roads.addRecord(code);
    return roads;
}

TEST(ScoreRoadsTest, BankerBankerPlayerTiePlayer) {
    auto roads = roadsOf({B, B, P, T, P});
    EXPECT_EQ(roads.bead, (std::vector<int>{8, 8, 0, 4, 0}));
    ASSERT_EQ(roads.big.columns.size(), 2u);
    EXPECT_EQ(roads.big.cell(0, 0), ScoreRoads::banker);
    EXPECT_EQ(roads.big.cell(0, 1), ScoreRoads::banker);
    EXPECT_EQ(roads.count(0), 2);
    EXPECT_EQ(roads.big.cell(1, 0), 12); // a player cell with one tie
    EXPECT_EQ(roads.big.cell(1, 1), ScoreRoads::player);
    EXPECT_EQ(roads.bankerWins, 2);
    EXPECT_EQ(roads.playerWins, 2);
    EXPECT_EQ(roads.ties, 1);
    // The offset-1 road marks the fifth hand only: cell (0, 1) holds a banker.
    ASSERT_EQ(roads.derived[0].columns.size(), 1u);
    EXPECT_EQ(roads.derived[0].cell(0, 0), ScoreRoads::repeats);
    EXPECT_EQ(roads.derived[0].cell(0, 1), 0);
    EXPECT_TRUE(roads.derived[1].columns.empty());
    EXPECT_TRUE(roads.derived[2].columns.empty());
}

TEST(ScoreRoadsTest, TiesBeforeTheFirstRunOnlyReachTheBeadRoad) {
    auto roads = roadsOf({T, 311, P});
    EXPECT_EQ(roads.bead, (std::vector<int>{4, 7, 0}));
    ASSERT_EQ(roads.big.columns.size(), 1u);
    EXPECT_EQ(roads.big.cell(0, 0), ScoreRoads::player);
    EXPECT_EQ(roads.ties, 2);
    EXPECT_EQ(roadsOf({211, 411}).bead, (std::vector<int>{3, 11}));
    EXPECT_EQ(roadsOf({210, 401}).bead, (std::vector<int>{2, 9}));
}

TEST(ScoreRoadsTest, ALongRunTurnsRightAlongTheBottomAndLaterRunsTurnAboveIt) {
    ScoreRoads roads;
    for (int i = 0; i < 7; ++i)
        roads.addRecord(P);
    EXPECT_EQ(roads.big.filledRows(0), 6);
    EXPECT_EQ(roads.big.cell(1, 5), ScoreRoads::player);
    roads.addRecord(B);
    EXPECT_EQ(roads.count(0), 6);
    EXPECT_EQ(roads.big.cell(1, 0), ScoreRoads::banker);
    // The banker run goes down column 1 until the player tail below it, then right on row 4.
    for (int i = 0; i < 5; ++i)
        roads.addRecord(B);
    EXPECT_EQ(roads.big.filledRows(1), 6); // rows 0-4 banker, row 5 the player tail
    EXPECT_EQ(roads.big.cell(1, 4), ScoreRoads::banker);
    EXPECT_EQ(roads.big.cell(2, 4), ScoreRoads::banker);
    EXPECT_EQ(roads.big.y, 4);
}

TEST(ScoreRoadsTest, ANewRunStartsInTheFirstColumnWithAFreeTop) {
    // A run of one cell that turned right on the top row takes the next columns' tops.
    RunGrid<3> top;
    top.place(1);
    top.columns.resize(2);
    top.at(1, 1) = 2; // an earlier cell below column 1's top
    top.place(2);     // new run in column 1
    top.place(2);     // (1, 1) is taken: turns right on row 0 into column 2
    EXPECT_EQ(top.cell(2, 0), 2);
    top.place(1); // the next run skips column 2, whose top is taken
    EXPECT_EQ(top.cell(2, 0), 2);
    EXPECT_EQ(top.cell(3, 0), 1);
    EXPECT_EQ(top.origin, 3);
}

TEST(ScoreRoadsTest, DerivedRoadsCompareColumnsByTheirOffsets) {
    // B B | P | B B | P P: columns of 2, 1, 2, 2.
    auto roads = roadsOf({B, B, P, B, B, P, P});
    // Offset 1: hand 4 (X=2, Y=0) compares counts of columns 1 and 0 (1 vs 2): breaks; hand 5
    // (X=2, Y=1): cell (1, 1) is empty: breaks; hand 6 (X=3, Y=0): counts 2 vs 1: breaks; hand 7
    // (X=3, Y=1): cell (2, 1) is taken: repeats.
    const auto& first = roads.derived[0];
    EXPECT_EQ(first.cell(0, 0), ScoreRoads::breaks);
    EXPECT_EQ(first.cell(0, 1), ScoreRoads::breaks);
    EXPECT_EQ(first.cell(0, 2), ScoreRoads::breaks);
    EXPECT_EQ(first.cell(1, 0), ScoreRoads::repeats);
    // Offset 2: hand 5 (X=2, Y=1): cell (0, 1) is taken: repeats; hand 6 (X=3, Y=0): counts of
    // columns 2 and 0 (2 vs 2): repeats; hand 7 (X=3, Y=1): cell (1, 1) empty, (2, 1) taken: breaks.
    const auto& second = roads.derived[1];
    EXPECT_EQ(second.cell(0, 0), ScoreRoads::repeats);
    EXPECT_EQ(second.cell(0, 1), ScoreRoads::repeats);
    EXPECT_EQ(second.cell(1, 0), ScoreRoads::breaks);
    // Offset 3: hand 7 (X=3, Y=1) only: cell (0, 1) is taken.
    ASSERT_EQ(roads.derived[2].columns.size(), 1u);
    EXPECT_EQ(roads.derived[2].cell(0, 0), ScoreRoads::repeats);

    // A tie during the run adds the same mark again to every road that is due.
    roads.addRecord(T);
    EXPECT_EQ(roads.big.cell(3, 1), 12);
    EXPECT_EQ(roads.derived[0].cell(1, 1), ScoreRoads::repeats);
    EXPECT_EQ(roads.derived[1].cell(1, 1), ScoreRoads::breaks);
    EXPECT_EQ(roads.derived[2].cell(0, 1), ScoreRoads::repeats);
}

} // namespace
} // namespace tables
