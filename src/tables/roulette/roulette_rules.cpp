/*
 * Holds the table's rules as functions without changing state: which numbers a chip covers, what
 * rate that earns, and where numbers sit on wheel and board. Numbers travel as indices, one below
 * the printed number, with the two zeros after them; `numberText` turns them back. A chip's
 * numbers come from `areaNumbers` for a named area or from `gridNumbers` for a spot on the grid,
 * and their count alone selects the rate.
 */
#include "tables/roulette/roulette_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tables::roulette {

std::string numberText(int index) {
    if (index >= 0 && index < zeroIndex) return std::to_string(index + 1);
    if (index == zeroIndex) return "0";
    if (index == doubleZeroIndex) return "00";
    return {};
}

const std::vector<int>& redNumbers() {
    static const std::vector<int> red{0, 2, 4, 6, 8, 11, 13, 15, 17, 18, 20, 22, 24, 26, 29, 31, 33, 35};
    return red;
}

bool isRed(int index) {
    const auto& red = redNumbers();
    return std::find(red.begin(), red.end(), index) != red.end();
}

// Only the count matters: the two zeros of area "000" earn 18 like any other pair. A count not
// listed, zero included, earns 0.
int rateForCount(std::size_t covered) {
    switch (covered) {
    case 1:
        return 36;
    case 2:
        return 18;
    case 3:
        return 12;
    case 4:
        return 8;
    case 6:
        return 6;
    case 12:
        return 3;
    case 18:
        return 2;
    default:
        return 0;
    }
}

std::vector<int> areaNumbers(std::string_view kind, int min, int max) {
    std::vector<int> numbers;
    if (kind == "0") return {zeroIndex};
    if (kind == "00") return {doubleZeroIndex};
    if (kind == "000") return {zeroIndex, doubleZeroIndex};
    if (kind == "red") return redNumbers();
    if (kind == "black") {
        for (int i = 0; i < zeroIndex; ++i)
            if (!isRed(i)) numbers.push_back(i);
    } else if (kind == "even") {
        // Even printed numbers have odd indices: index 1 is the 2.
        for (int i = 1; i < zeroIndex; i += 2)
            numbers.push_back(i);
    } else if (kind == "odd") {
        for (int i = 0; i < zeroIndex; i += 2)
            numbers.push_back(i);
    } else if (kind == "continue") {
        // Both ends are included: 12 to 23 gives the printed numbers 13 to 24.
        for (int i = std::max(min, 0); i <= max && i < numberCount; ++i)
            numbers.push_back(i);
    } else if (kind == "dengcha") {
        // Only `min` counts here: from 1 it yields 1, 4, up to 34, twelve numbers printed 2, 5, up
        // to 35.
        for (int i = std::max(min, 0); i < zeroIndex; i += 3)
            numbers.push_back(i);
    }
    return numbers;
}

std::vector<int> gridNumbers(engine::Vec2 at, float r, const GridMetrics& grid) {
    const float s = grid.gap, w = grid.cellWidth, h = grid.cellHeight;
    const float x = at.x, y = at.y;
    // Truncation toward zero puts centres a little left of or below the grid in the first column or
    // row; the clamp does the same for centres past the right or top edge.
    const int c = std::clamp(int(x / grid.columnPitch()), 0, gridColumns - 1);
    const int q = std::clamp(int(y / grid.rowPitch()), 0, gridRows - 1);
    // Indices run up a column first: column 2, row 1 gives 7, the printed 8.
    const int o = q + 3 * c;

    std::vector<int> covered{o};
    auto add = [&](int number) {
        if (number < 0 || number >= zeroIndex) return;
        if (std::find(covered.begin(), covered.end(), number) == covered.end()) covered.push_back(number);
    };
    auto addZero = [&](int number) {
        if (std::find(covered.begin(), covered.end(), number) == covered.end()) covered.push_back(number);
    };

    // The chip counts as a circle of radius `r`: a centre closer than that to a cell edge also
    // covers the neighbour there. The column and row tests below keep the outer edges from naming
    // neighbours that don't exist.
    const float left = s + r + grid.columnPitch() * float(c);
    const float right = grid.columnPitch() * float(c) + s + w - r;
    const float bottom = s + r + grid.rowPitch() * float(q);
    const float top = grid.rowPitch() * float(q) + s + h - r;
    const bool nearLeft = c > 0 && x < left;
    const bool nearRight = c <= gridColumns - 2 && x > right;
    const bool nearBottom = q > 0 && y < bottom;
    const bool nearTop = q <= gridRows - 2 && y > top;

    if (nearLeft) add(o - 3);
    if (nearRight) add(o + 3);
    if (nearBottom) add(o - 1);
    if (nearTop) add(o + 1);
    // Near a corner the diagonal cell joins too: index 7 at its lower left covers 7, 4, 6 and 3.
    if (nearLeft && nearBottom) add(o - 4);
    if (nearLeft && nearTop) add(o - 2);
    if (nearRight && nearBottom) add(o + 2);
    if (nearRight && nearTop) add(o + 4);

    // On the bottom edge the chip takes the whole column of three, and near a side the next column
    // as well: index 6 near its left gives 3 to 8.
    if (y < s + r) {
        add(o + 1);
        add(o + 2);
        if (nearLeft) {
            add(o - 3);
            add(o - 2);
            add(o - 1);
        }
        if (nearRight) {
            add(o + 3);
            add(o + 4);
            add(o + 5);
        }
    }

    if (x < s + r) {
        const float middle = 1.5f * h + 2 * s;
        // The two ranges overlap for `r` below `middle`, so a chip there covers both zeros. They
        // go through `addZero` because `add` rejects indices from `zeroIndex` up.
        if (s + r < y && y < middle) addZero(zeroIndex);
        if (middle - r < y && y < 3 * (h + s) - r) addZero(doubleZeroIndex);
    }
    return covered;
}

const std::array<int, numberCount>& pocketNumbers() {
    // The position is the pocket and the value the number index: pocket 0 holds 25, the printed
    // 26.
    static const std::array<int, numberCount> pockets{25, 29, 10, 6,  19, 31, 16, 4,  21, 33, 14, 2,  23,
                                                      35, 12, 0,  37, 26, 9,  24, 28, 11, 7,  18, 30, 17,
                                                      5,  20, 32, 15, 3,  22, 34, 13, 1,  36, 27, 8};
    return pockets;
}

float pocketTurn(int pocket) {
    return float(pocket) * degreesPerPocket;
}

std::string amountText(std::int64_t value) {
    return shortAmount(value, UnitCase::lower);
}

engine::Vec2 winLightPosition(int index) {
    // Integer division gives the column and the remainder the row: index 4 is column 1, row 1, at
    // (-282.31, -297.6).
    return {float(index / 3) * 57.69f - 340.f, float(index % 3) * 72.4f - 370.f};
}

engine::Vec2 winStackPosition(int index) {
    // The zeros lie outside the grid, left of the first column, so the formula below can't place
    // them.
    if (index == zeroIndex) return {-28.2f, 57.7f};
    if (index == doubleZeroIndex) return {-28.2f, 161.3f};
    return {float(index / 3) * 57.7f + 28.5f, float(index % 3) * 73.5f + 39.5f};
}

} // namespace tables::roulette
