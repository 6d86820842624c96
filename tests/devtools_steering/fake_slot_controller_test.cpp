/*
 * Checks the controller that stages prepared slot views by dealing zeros and ones from small
 * decks. Its decks, positions, symbols and view arrays are static, so the tests reset them or
 * rearrange them before reading. The tests follow the cards through dealing and reshuffling, the
 * choice of A and B through to the views built from them, and the deck positions through saving
 * and restoring.
 */
#include "steering_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace devtools {
namespace {

using testing::SteeringTest;

class FakeSlotControllerTest : public SteeringTest {};

// Each call moves the deck on by one card, so the result depends on where the deck stood before. A
// deck holds ten cards, and asking for ten from a fresh one gives a whole pass.
std::vector<int> deal(int (*possibility)(), int cards) {
    std::vector<int> dealt;
    for (int i = 0; i < cards; ++i)
        dealt.push_back(possibility());
    return dealt;
}

TEST_F(FakeSlotControllerTest, AFreshDeckDealsItsCardsInOrderThenReshufflesTheSameCards) {
    struct Case {
        int (*possibility)();
        FakeSlotController::Deck* deck;
        std::vector<int> firstPass;
        int shown;
    };
    const std::vector<Case> cases{
        {FakeSlotController::PossibilityX1,
         &FakeSlotController::XPossibilityCondition1,
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
         4},
        {FakeSlotController::PossibilityY,
         &FakeSlotController::YPossibilityCondition,
         {0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
         0},
        {FakeSlotController::PossibilityX2,
         &FakeSlotController::XPossibilityCondition2,
         {0, 0, 0, 0, 1, 0, 0, 1, 0, 0},
         2},
    };
    for (const auto& c : cases) {
        // Both the deck position and xshowCnt carry over between cases, so each case starts from a
        // reset. Without it the fixed first pass would not come out.
        FakeSlotController::reset();
        EXPECT_EQ(deal(c.possibility, 10), c.firstPass);
        // Only X cards count toward a Y view.
        EXPECT_EQ(FakeSlotController::xshowCnt, c.shown);
        // Sorted copies are compared because the order may already have changed, while the cards
        // themselves must not.
        auto sorted = *c.deck;
        std::ranges::sort(sorted);
        auto expected = c.firstPass;
        std::ranges::sort(expected);
        EXPECT_TRUE(std::ranges::equal(sorted, expected));
        // Every later pass deals the same share of ones.
        const auto second = deal(c.possibility, 10);
        EXPECT_EQ(std::accumulate(second.begin(), second.end(), 0),
                  std::accumulate(c.firstPass.begin(), c.firstPass.end(), 0));
    }
}

// A uniform shuffle would leave 5 at the end in about one round of six, so 200 rounds would almost
// surely show it. This shuffle must move it each time and still lose no value.
TEST_F(FakeSlotControllerTest, TheShuffleAlwaysMovesTheLastElement) {
    for (int round = 0; round < 200; ++round) {
        std::vector<int> values{0, 1, 2, 3, 4, 5};
        FakeSlotController::RandomArray(values);
        EXPECT_NE(values.back(), 5);
        auto sorted = values;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST_F(FakeSlotControllerTest, RearrangedSymbolsKeepTheFullReelsOutOfTheDrawnOnes) {
    for (int round = 0; round < 300; ++round) {
        FakeSlotController::ReArragedElement();
        const int a = FakeSlotController::A;
        const int b = FakeSlotController::B;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 8);
        EXPECT_GE(b, 4);
        EXPECT_LT(b, 8);
        EXPECT_NE(a, b);
        // Seven entries are the eight plain symbols 0 to 7 without A.
        EXPECT_EQ(FakeSlotController::zero.size(), 7u);
        EXPECT_EQ(std::ranges::count(FakeSlotController::zero, a), 0);
        EXPECT_EQ(std::ranges::count(FakeSlotController::one, b), 0);
        EXPECT_TRUE(std::ranges::is_sorted(FakeSlotController::one));
    }
}

TEST_F(FakeSlotControllerTest, AfterARearrangementNoXViewWinsAndEveryYViewHasItsRunsOfB) {
    for (int round = 0; round < 100; ++round) {
        FakeSlotController::ReArragedElement();
        for (const auto& x : *FakeSlotController::XArray)
            EXPECT_EQ(winOf(x), 0);
        const int b = FakeSlotController::B;
        const auto& y = *FakeSlotController::YArray;
        // The views are indexed by view, reel and row, so comparing y[0][0] with this checks a
        // whole reel of B. In the first view reel 1 has a wild, symbol 8, in its top entry between
        // two full reels, which lets a run of B pass through.
        const std::array<int, 3> fullB{b, b, b};
        EXPECT_EQ(y[0][0], fullB);
        EXPECT_EQ(y[0][1][0], 8);
        EXPECT_EQ(y[0][2], fullB);
        EXPECT_EQ(y[1][1], fullB);
        EXPECT_EQ(y[1][2][0], 8);
        EXPECT_EQ(y[2][1][2], 8);
        EXPECT_EQ(y[2][2], fullB);
        // Outside the runs only symbols other than B and the wild.
        EXPECT_NE(y[1][3][1], b);
        // Below 8 rules out both the wild, 8, and the bonus symbol, 9.
        EXPECT_LT(y[2][4][2], 8);
        EXPECT_GT(winOf(y[1]), 0);
    }
}

TEST_F(FakeSlotControllerTest, AnIssuedViewIsOneOfTheStoredViews) {
    const auto& x = FakeSlotController::NewViewForX();
    // Addresses are compared, not contents: the caller gets a reference into the shared arrays and
    // no copy, so changing it would change the stored view.
    EXPECT_TRUE(std::ranges::any_of(*FakeSlotController::XArray, [&](const auto& v) { return &v == &x; }));
    const auto& y = FakeSlotController::NewViewForY();
    EXPECT_TRUE(std::ranges::any_of(*FakeSlotController::YArray, [&](const auto& v) { return &v == &y; }));
}

TEST_F(FakeSlotControllerTest, DeckPositionsSurviveASaveAndABadStoredOneStartsTheDeckAfresh) {
    // The two decks stop at different positions, and the third is left untouched, so a mix-up
    // between the saved keys would show.
    deal(FakeSlotController::PossibilityX1, 3);
    deal(FakeSlotController::PossibilityY, 7);
    FakeSlotController::Save();
    FakeSlotController::reset();
    FakeSlotController::Restore();
    EXPECT_EQ(FakeSlotController::x1Index, 3);
    EXPECT_EQ(FakeSlotController::yIndex, 7);
    EXPECT_EQ(FakeSlotController::x2Index, 0);
    // A ten-card deck has positions 0 to 9, so 10 is just past the end and -1 just before the
    // start. Each falls back to 0, and the next X2 card is the first of a fresh deck.
    prefs().setInt("x2Index", 10);
    prefs().setInt("yIndex", -1);
    FakeSlotController::Restore();
    EXPECT_EQ(FakeSlotController::x2Index, 0);
    EXPECT_EQ(FakeSlotController::yIndex, 0);
    EXPECT_EQ(FakeSlotController::PossibilityX2(), 0);
}

} // namespace
} // namespace devtools
