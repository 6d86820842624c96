#pragma once

// The rules of the simulated slot: its symbols, pay table, lines and reel strips, and how one line and
// one window are scored. Nothing here keeps state or prints; the simulator and the console front end
// build on it.
//
// The machine has five reels of three rows and 20 lines, a wild (symbol 11) that substitutes and pays
// on its own, and a scatter (symbol 12) that pays anywhere in the window and starts free games.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace SlotSimulation {

inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;
inline constexpr int lineCount = 20;
inline constexpr int symbolCount = 13;
// Counts of equal symbols run from 0 to 5; the pay table and the per-symbol tallies have a row for each.
inline constexpr int countRows = reelCount + 1;

inline constexpr int wild = 11;
inline constexpr int scatter = 12;

// Bets are fixed: one coin on each of the 20 lines.
inline constexpr int singleLineBet = 1;
inline constexpr int totalBet = singleLineBet * lineCount;
inline constexpr int scatterMultiplier = 1;

// Three or more scatters award this many free games, played with every win multiplied.
inline constexpr int freeGamesAward = 15;
inline constexpr int freeGamesWinMultiplier = 4;

// The five symbols a line crosses, reel 1 first. A symbol is its index, 0 to 12.
using Line = std::array<int, reelCount>;
// What the window shows: view[reel][row], row 0 at the top.
using View = std::array<std::array<int, rowCount>, reelCount>;
// One strip per reel; a strip is read as a ring.
using ReelSet = std::array<std::span<const int>, reelCount>;

// Names as the reports print them, each padded to 8 characters.
extern const std::array<std::string_view, symbolCount> symbolsNames;
// paytable[count][symbol]: the pay per coin of line bet for a run of `count` (for the scatter, per coin
// of total bet for `count` anywhere in the window).
extern const std::array<std::array<int, symbolCount>, countRows> paytable;
// lines[line][reel]: the row the line crosses on each reel.
extern const std::array<std::array<int, reelCount>, lineCount> lines;
extern const ReelSet baseReels;
extern const ReelSet freeReels;

// The result of scoring one line: the symbol and run length it pays for, and the pay in coins.
struct LineWin {
    int symbol = 0;
    int count = 0;
    int win = 0;
    bool operator==(const LineWin&) const = default;
};

// The pay of the line's leading wilds on their own: {wild, 0, 0} unless the line starts with a wild.
LineWin wildLineWin(const Line& line);

// Scores one line. The run is taken from reel 1 of the first symbol that is neither wild nor scatter;
// wilds substitute for it and double the pay. Every wild on the line doubles it, even one after the
// run ends, which is worth about 0.37 points of the base game's return. When the leading wilds pay
// more on their own, the line pays them instead; five wilds pay their own run doubled. With
// `wildsOff` nothing is substituted and only a run that starts with the wilds can double, but
// wild-only runs still pay.
LineWin lineWin(Line line, bool wildsOff);

// The symbols that `line` (an index into `lines`) crosses in `view`.
Line lineOf(const View& view, int line);

int scatterCount(const View& view);
// The scatter pay for `count` scatters in the window, at the fixed total bet.
int scatterWin(int count);

// The number of distinct windows a reel set can show: the product of its strip lengths.
std::int64_t combinationCount(const ReelSet& reels);

} // namespace SlotSimulation
