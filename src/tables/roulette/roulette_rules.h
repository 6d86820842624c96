#pragma once

#include "engine/core/math.h"
#include "tables/common/coin_labels.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules of the roulette table, free of any scene: number indices, what each kind of bet covers,
// the returns, the wheel's pockets and the labels.
//
// Everywhere on the table a number is an index 0 to 37: index i below 36 stands for the number
// i + 1, 36 for "0" and 37 for "00".
namespace tables::roulette {

inline constexpr int numberCount = 38;
inline constexpr int zeroIndex = 36;
inline constexpr int doubleZeroIndex = 37;

// "1" to "36", "0", "00"; empty for anything else.
std::string numberText(int index);
// The red numbers 1, 3, 5, 7, 9, 12, ... 36, as indices.
const std::vector<int>& redNumbers();
bool isRed(int index);

// The total return per coin bet, stake included, by how many numbers a bet covers: 36, 18, 12, 8
// (a corner returns 8, not 9), 6, 3 and 2; 0 for any count that is no bet on the table.
int rateForCount(std::size_t covered);

// The numbers an area of a given kind covers ("0", "00", "000", "red", "black", "even", "odd",
// "continue" from min to max, "dengcha" every third from min). An unknown kind covers nothing.
std::vector<int> areaNumbers(std::string_view kind, int min = 0, int max = 0);

// The board's grid: 12 columns of three cells, measured from its lower-left corner.
struct GridMetrics {
    float gap = 4.5f;
    float cellWidth = 53.5f;
    float cellHeight = 69;
    float columnPitch() const { return gap + cellWidth; }
    float rowPitch() const { return gap + cellHeight; }
};
inline constexpr int gridColumns = 12;
inline constexpr int gridRows = 3;

// The numbers a chip of radius `r` with its centre at `at` covers on the grid: a number, a split, a
// street, a corner, a six line, or a trio with the zeros along the first column's left edge. A
// centre past the grid's right or top edge counts in the last column or row.
std::vector<int> gridNumbers(engine::Vec2 at, float r, const GridMetrics& grid = {});

// The wheel: pocket position k (0 to 37) holds this number index. Pocket k lies at -k × 9.47 degrees
// from the ball's resting place, so turning the wheel by k × 9.47 degrees brings it under the ball.
const std::array<int, numberCount>& pocketNumbers();
inline constexpr float degreesPerPocket = 9.47f;
float pocketTurn(int pocket);

// The totals in lower-case units: 1500 reads "1.5k", 2,000,000 "2m", above 999,999,999 "b".
std::string amountText(std::int64_t value);
using tables::buttonLabel;
using tables::chipLabel;

// Where the light over a won number 1 to 36 stands on the board, before the light's own scale.
engine::Vec2 winLightPosition(int index);
// Where a stack of chips stands on the cell of a result (any index 0 to 37) in the chip layer.
engine::Vec2 winStackPosition(int index);

} // namespace tables::roulette
