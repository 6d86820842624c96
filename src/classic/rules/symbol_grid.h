#pragma once

#include <cstddef>
#include <vector>

namespace classic {

// A grid of integers laid out [row, reel] over the window, row 0 at the top: the symbol ids a spin
// shows, or the sticky-wild multipliers (0 for none) over them.
class SymbolGrid {
public:
    SymbolGrid() = default;
    SymbolGrid(int rows, int reels, int fill = 0)
        : rows_(rows), reels_(reels), cells_(static_cast<std::size_t>(rows * reels), fill) {}

    int rows() const { return rows_; }
    int reels() const { return reels_; }
    bool empty() const { return cells_.empty(); }

    int at(int row, int reel) const { return cells_.at(index(row, reel)); }
    int& at(int row, int reel) { return cells_.at(index(row, reel)); }
    // An empty grid (no sticky wilds) reads as 0 everywhere.
    int valueOr0(int row, int reel) const { return empty() ? 0 : at(row, reel); }

    bool operator==(const SymbolGrid&) const = default;

private:
    std::size_t index(int row, int reel) const { return static_cast<std::size_t>(row * reels_ + reel); }

    int rows_ = 0;
    int reels_ = 0;
    std::vector<int> cells_;
};

// One cell of the window.
struct Cell {
    int row = 0;
    int reel = 0;
    bool operator==(const Cell&) const = default;
};

} // namespace classic
