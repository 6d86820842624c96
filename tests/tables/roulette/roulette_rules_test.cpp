/*
 * Checks the roulette rules mostly as plain functions. A place on the grid or the name of an
 * outside area becomes a list of number indices, and the length of that list picks the rate a bet
 * returns. An index is one below the printed number, and 0 and 00 have indices of their own. The
 * remaining tests cover the wheel's pockets, the shortened labels and the strip of past results.
 */
#include "tables/roulette/bet_info.h"
#include "tables/roulette/old_number_controller.h"
#include "tables/roulette/roulette_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tables::roulette {
namespace {

// Comparing as sets ignores the order of the numbers, but it also hides duplicates. Where those
// matter, the tests look at the list itself.
std::set<int> asSet(const std::vector<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

// Number indices of the numbers as printed on the layout.
std::set<int> numbers(std::initializer_list<int> printed) {
    std::set<int> indices;
    for (int n : printed)
        indices.insert(n - 1);
    return indices;
}

TEST(RouletteReturns, EachBetKindReturnsItsTableRateAndOtherCountsNothing) {
    struct Case {
        std::size_t covered;
        int rate;
    };
    // Counts that match no bet, such as 0, 5 or 13, get rate 0, so a chip covering that many
    // numbers could never win.
    for (auto [covered, rate] : {Case{1, 36}, Case{2, 18}, Case{3, 12}, Case{4, 8}, Case{6, 6}, Case{12, 3},
                                 Case{18, 2}, Case{0, 0}, Case{5, 0}, Case{7, 0}, Case{13, 0}, Case{19, 0}})
        EXPECT_EQ(rateForCount(covered), rate) << covered << " numbers";

    BetInfo seventeen;
    seventeen.betMoney = 100;
    // Index 16 is the printed 17. One number has rate 36, so a stake of 100 returns 3600.
    seventeen.selectNumbers = {16};
    EXPECT_EQ(seventeen.MoneyCanGetFromNumber(16), 3600);
    EXPECT_EQ(seventeen.MoneyCanGetFromNumber(zeroIndex), 0);
    BetInfo five;
    five.betMoney = 100;
    // Index 0 is covered, yet the return is 0, because five numbers have no rate.
    five.selectNumbers = {0, 1, 2, 3, 4};
    EXPECT_EQ(five.MoneyCanGetFromNumber(0), 0);
    // Adding a covered number again must change nothing. A sixth entry would move the bet from
    // rate 0 to rate 6.
    five.AddBetNumber(4);
    EXPECT_EQ(five.selectNumbers.size(), 5u);
}

TEST(RouletteAreas, OutsideAreasCoverTheirNumbersAndZerosLoseThem) {
    EXPECT_EQ(asSet(areaNumbers("red")),
              numbers({1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}));
    EXPECT_EQ(asSet(areaNumbers("black")),
              numbers({2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}));
    EXPECT_EQ(asSet(areaNumbers("even")),
              numbers({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}));
    EXPECT_EQ(asSet(areaNumbers("odd")),
              numbers({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35}));
    // Both bounds are indices and both are included: 12 to 23 are the printed 13 to 24.
    EXPECT_EQ(asSet(areaNumbers("continue", 12, 23)),
              numbers({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(asSet(areaNumbers("continue", 18, 35)).size(), 18u);
    // Takes every third index from the one given: 2, 5, 8 and so on, which are printed as 3, 6, 9.
    EXPECT_EQ(asSet(areaNumbers("dengcha", 2)), numbers({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}));
    EXPECT_EQ(areaNumbers("0"), (std::vector<int>{zeroIndex}));
    EXPECT_EQ(areaNumbers("00"), (std::vector<int>{doubleZeroIndex}));
    EXPECT_EQ(areaNumbers("000"), (std::vector<int>{zeroIndex, doubleZeroIndex}));
    // An unknown kind covers nothing, and an empty list has rate 0.
    EXPECT_TRUE(areaNumbers("corner").empty());
    // The zeros are counted in the list itself. With neither in it, these bets lose when a zero
    // comes up.
    for (const char* kind : {"red", "black", "even", "odd"}) {
        auto covered = areaNumbers(kind);
        EXPECT_EQ(std::count(covered.begin(), covered.end(), zeroIndex), 0) << kind;
        EXPECT_EQ(std::count(covered.begin(), covered.end(), doubleZeroIndex), 0) << kind;
    }
}

TEST(RouletteGrid, APlaceOnTheGridCoversANumberSplitStreetCornerSixLineOrZeroTrio) {
    struct Case {
        engine::Vec2 at;
        std::set<int> covered;
    };
    // Columns are 58 wide and rows 73.5 high. {60, 76} is close to both x = 58 and y = 73.5, so it
    // takes the four cells that meet there: 1, 2, 4 and 5. {30, 40} is close to no line and takes
    // 1 alone.
    const Case cases[] = {
        {{30, 40}, numbers({1})},
        {{10, 105}, {1, zeroIndex, doubleZeroIndex}}, // the left edge of 2
        {{60, 76}, numbers({1, 2, 4, 5})},            // a corner
        {{90, 10}, numbers({4, 5, 6})},               // a street
        {{60, 10}, numbers({1, 2, 3, 4, 5, 6})},      // a six line
        {{10, 10}, numbers({1, 2, 3})},               // the bottom-left corner: a street, no zero
        {{60, 40}, numbers({1, 4})},                  // a split across columns
        {{30, 70}, numbers({1, 2})},                  // a split across rows
        {{-2, 40}, {0, zeroIndex}},                   // a little left of the grid counts as column 0
        // Past the right and top edges the last column and row hold.
        {{700, 40}, numbers({34})},
        {{670, 224}, numbers({36})},
    };
    for (const auto& [at, covered] : cases)
        EXPECT_EQ(asSet(gridNumbers(at, 15)), covered) << at.x << ", " << at.y;
}

TEST(RouletteGrid, EveryPlaceAChipCanTouchIsAWinnableBetOnRealNumbers) {
    // Sweeps the grid in steps of 1.5, starting 3 units outside it, so edges and crossings are met
    // as well as cell centres.
    for (float x = -3; x <= 696 - 15 + 3; x += 1.5f)
        for (float y = -3; y <= 220.5f - 15 + 3; y += 1.5f) {
            auto covered = gridNumbers({x, y}, 15);
            ASSERT_GT(rateForCount(covered.size()), 0) << x << ", " << y;
            // Catches a neighbour taken from beyond the first or last column or row, which would
            // give an index that no number has.
            for (int n : covered)
                ASSERT_TRUE(n >= 0 && n < numberCount) << x << ", " << y;
        }
}

TEST(RouletteWheel, ThePocketsHoldEveryNumberOnceAndTurnByTheirPitch) {
    const auto& pockets = pocketNumbers();
    // The set drops repeats, so 38 distinct values mean that no number is missing.
    EXPECT_EQ(std::set<int>(pockets.begin(), pockets.end()).size(), 38u);
    EXPECT_EQ(pockets[16], doubleZeroIndex);
    // The pitch is 9.47 degrees: 16 x 9.47 = 151.52. Using 360 / 38 would give about 151.58,
    // outside the tolerance.
    EXPECT_NEAR(pocketTurn(16), 151.52f, 1e-3);
    EXPECT_EQ(pockets[35], zeroIndex);
    EXPECT_NEAR(pocketTurn(35), 331.45f, 1e-3);
    EXPECT_EQ(numberText(zeroIndex), "0");
    EXPECT_EQ(numberText(doubleZeroIndex), "00");
    EXPECT_EQ(numberText(16), "17");
    // An index past the last number has an empty text.
    EXPECT_EQ(numberText(38), "");
}

TEST(RouletteLabels, TotalsChipsAndButtonsShortenLargeValues) {
    struct Case {
        std::int64_t value;
        const char* total;
        const char* button;
        const char* chip;
    };
    // Only totals keep a decimal: 1500 is 1.5k as a total but 1K on a button and 1k on a chip.
    // Chips use a small k for thousands and capitals above that.
    for (auto [value, total, button, chip] :
         {Case{250, "250", "250", "250"}, Case{999, "999", "999", "999"}, Case{1000, "1k", "1K", "1k"},
          Case{1500, "1.5k", "1K", "1k"}, Case{2'000'000, "2m", "2M", "2M"},
          Case{100'000'000, "100m", "100M", "100M"}, Case{3'600'000'000, "3.6b", "3B", "3B"}}) {
        EXPECT_EQ(amountText(value), total);
        EXPECT_EQ(buttonLabel(value), button);
        EXPECT_EQ(chipLabel(value), chip);
    }
}

TEST(RouletteHistory, AStripOf821UnitsHolds19ResultsAndColoursThemByTheirPocket) {
    EXPECT_TRUE(OldNumberController::fits(821, 19));
    EXPECT_FALSE(OldNumberController::fits(821, 20));
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
    EXPECT_EQ(OldNumberController::colourOf(8), red);     // 9
    EXPECT_EQ(OldNumberController::colourOf(11), red);    // 12
    // Black numbers are shown in yellow: 10 and 28 both belong to the black area.
    EXPECT_EQ(OldNumberController::colourOf(9), yellow);  // 10
    EXPECT_EQ(OldNumberController::colourOf(27), yellow); // 28
    EXPECT_EQ(OldNumberController::colourOf(zeroIndex), green);
    EXPECT_EQ(OldNumberController::colourOf(doubleZeroIndex), green);
}

} // namespace
} // namespace tables::roulette
