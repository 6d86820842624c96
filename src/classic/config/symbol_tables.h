#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace classic {

// Every classic machine has five reels; a payline names one row per reel.
inline constexpr int reelCount = 5;
// Pay rows list the pay of runs of 0 to 5 symbols.
inline constexpr int payRowLength = 6;

// One symbol of a classic machine. Its id is its position in the machine's symbol list, so the reels,
// the evaluation and the sprites all index by it.
struct Symbol {
    int id = 0;
    // "anywhere" marks a symbol that never pays on a line (the scatter); any other value pays on lines.
    std::string payMode;
    // "wild", "scatter" or any other word for an ordinary symbol.
    std::string type;
    // The pay of a run of 0..5 in multiples of the bet per line. Wilds carry the first symbol's row.
    std::array<int, payRowLength> paytable{};
    int wildMultiplier = 1;

    bool isWild() const { return type == "wild"; }
    bool isScatter() const { return type == "scatter"; }
    bool paysAnywhere() const { return payMode == "anywhere"; }
};

// One strip of symbol ids per reel.
using ReelStrips = std::array<std::vector<int>, reelCount>;

// The pick bonus of the pirate machine: how many items hold coins or multipliers and how many picks.
struct pirateCoinRange {
    float max = 0;
    float min = 0;
};
struct pirateTreasureBonus {
    int candidate_multiplier_number = 0;
    int candidate_coin_number = 0;
    int select_item_number = 0;
    pirateCoinRange coinRange;
    std::vector<float> candidate_multipliers;
};

// Which strips a reel-strip set carries. The kinds nest: a respin set also has the free-spin strips,
// a wild-streak set also has the respin strips.
enum class WheelKind { FreeSpinWheel, ReSpinWheel, WildStreakReSpinWheel, PirateSpinWheel };

// One reel-strip set of a machine: the strips a visit plays in the base game, in free spins, in
// respins and in base-game respins, as far as its kind has them.
struct SpinData {
    WheelKind kind = WheelKind::FreeSpinWheel;
    // Kept from the file; the day's set is chosen by index, never by this weight.
    float probability = 0;
    ReelStrips baseWheel;
    ReelStrips freeWheel;
    ReelStrips respinWheel;
    ReelStrips wildStreakWheel;
    pirateTreasureBonus bonusDetail;

    bool hasFreeWheel() const { return kind != WheelKind::PirateSpinWheel; }
    bool hasRespinWheel() const {
        return kind == WheelKind::ReSpinWheel || kind == WheelKind::WildStreakReSpinWheel;
    }
    bool hasWildStreakWheel() const { return kind == WheelKind::WildStreakReSpinWheel; }
};

// The tables of one classic machine as its configuration file gives them.
struct SymbolTables {
    std::vector<Symbol> Symbols;
    // Ids of the scatter symbols in symbol order, without repeats. Scatters pay by the first one.
    std::vector<int> scatterSymbolsList;
    // One row index per reel for each payline (row 0 is the top of the window), in file order.
    std::vector<std::array<int, reelCount>> paylines;
    std::vector<SpinData> allWheels;
    // Free spins won in the base game, won during free spins, and the free-spin win multiplier, each
    // indexed by the number of scatters in the window. Absent for the pirate machine.
    std::optional<std::vector<int>> freeSpinNum;
    std::optional<std::vector<int>> freeSpinNumInFreeSpin;
    std::optional<std::vector<int>> freeSpinMultipilier;
    // The most free spins one bonus can hold.
    int MaxFreeSpinNumbersOfTime = 0;
    int windowWidth = 0;
    int windowHeight = 0;

    const Symbol& symbol(int id) const { return Symbols.at(static_cast<std::size_t>(id)); }
    bool hasSymbol(int id) const { return id >= 0 && id < static_cast<int>(Symbols.size()); }
};

} // namespace classic
