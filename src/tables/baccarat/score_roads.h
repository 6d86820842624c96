#pragma once

#include <array>
#include <vector>

namespace tables {

// A scoreboard grid of runs, as the big road and its derived roads draw them: a run of equal marks
// goes down its column; when it meets the bottom row or a cell of an earlier run it turns right and
// goes on along its row; a new mark opens a run at the top of the next column whose top is free.
// Columns are unbounded.
template <int Rows>
class RunGrid {
public:
    using Column = std::array<int, Rows>;
    static constexpr int rows = Rows;

    std::vector<Column> columns;
    // The newest cell, the mark of the current run and the column where that run started.
    int x = 0, y = 0, last = 0, origin = 0;

    // The cell's value; 0 for an empty cell or one outside the grid.
    int cell(int column, int row) const {
        if (column < 0 || column >= int(columns.size()) || row < 0 || row >= Rows) return 0;
        return columns[std::size_t(column)][std::size_t(row)];
    }
    // Rows 0 to Rows-1 of the column that are taken.
    int filledRows(int column) const {
        int n = 0;
        for (int row = 0; row < Rows; ++row)
            n += cell(column, row) != 0;
        return n;
    }
    bool empty() const { return last == 0; }
    // Adds a mark; returns true when it opened a new run.
    bool place(int mark);
    int& at(int column, int row) { return columns[std::size_t(column)][std::size_t(row)]; }

private:
    void put(int column, int row, int mark) {
        while (int(columns.size()) <= column)
            columns.push_back({});
        at(column, row) = mark;
    }
};

template <int Rows>
bool RunGrid<Rows>::place(int mark) {
    if (last == 0) {
        put(0, 0, mark);
        x = y = origin = 0;
        last = mark;
        return true;
    }
    bool newRun = mark != last;
    if (!newRun) {
        if (y + 1 < Rows && cell(x, y + 1) == 0)
            ++y;
        else
            ++x; // the bottom row, or an earlier run below: turn right and go on along the row
        put(x, y, mark);
    } else {
        // The next column whose top is free: an earlier run that turned right along the top row has
        // taken the columns next to it.
        ++origin;
        while (cell(origin, 0) != 0)
            ++origin;
        put(origin, 0, mark);
        x = origin;
        y = 0;
    }
    last = mark;
    return newRun;
}

// The five roads of one visit to the table, fed one record code per hand: 200 player win, 300 tie,
// 400 banker win, plus 1 for a player pair and 10 for a banker pair.
class ScoreRoads {
public:
    // Big-road cells: 1 banker, 2 player, plus 10 for every tie recorded on the cell.
    static constexpr int banker = 1, player = 2, tieStep = 10;
    static constexpr int bigRows = 6, derivedRows = 3;
    // Derived-road marks.
    static constexpr int repeats = 1, breaks = 2;

    // One entry per hand: 0 player, 4 tie, 8 banker, plus 1 for a player pair and 2 for a banker pair.
    std::vector<int> bead;
    RunGrid<bigRows> big;
    // The count of each big-road column, written when the run that started there ends: its taken
    // rows at that moment (a run's cells past its turn are not counted). 0 until then.
    std::vector<int> counts;
    // The three derived roads, by the offsets 1, 2 and 3.
    std::array<RunGrid<derivedRows>, 3> derived;
    int playerWins = 0, bankerWins = 0, ties = 0;

    void addRecord(int code);

    int count(int column) const {
        return column >= 0 && column < int(counts.size()) ? counts[std::size_t(column)] : 0;
    }
    // The mark the derived road of offset n (1 to 3) takes for the big road's current run, if any.
    int derivedMark(int offset) const { return derivedMark(offset, big.origin, big.y); }
    // The same judged for a run that started in column x and stands at row y.
    int derivedMark(int offset, int x, int y) const;
    // Steps the derived road of offset n (1 to 3) for that run: its mark, when one is due, goes on.
    void stepDerived(int offset, int x, int y);

private:
    void stepDerived();
};

} // namespace tables
