#pragma once

// Lookup tables that replace scoring a line symbol by symbol during play.
//
// A line is known by its code: the symbol on reel 1 in the low four bits and the symbols on reels 2
// to 5 as base-13 digits above them. The 13 lines that differ only on reel 1 therefore sit side by
// side (padded to 16), which lets brute-force play score a whole row of reel 1 at once.

#include "devtools/slot_simulator/slot_rules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace SlotSimulation {

class LineWinTable {
public:
    // The codes of lines that share reels 2 to 5 start at a multiple of this.
    static constexpr std::uint32_t firstReelStride = 16;
    // How many distinct symbol sequences reels 2 to 5 can show.
    static constexpr std::uint32_t suffixCount = symbolCount * symbolCount * symbolCount * symbolCount;
    static constexpr std::uint32_t codeCount = firstReelStride * suffixCount;

    // What the symbol on `reel` adds to a line's code.
    static constexpr std::uint32_t codeOf(int reel, int symbol) {
        std::uint32_t place = 1;
        if (reel > 0) place = firstReelStride;
        for (int r = 1; r < reel; ++r)
            place *= symbolCount;
        return place * static_cast<std::uint32_t>(symbol);
    }
    static std::uint32_t codeOf(const Line& line);

    // One scored line.
    struct Entry {
        std::uint16_t win = 0;
        std::uint8_t count = 0;
        std::uint8_t symbol = 0;
        bool operator==(const Entry&) const = default;
    };

    // Scores every line with `lineWin` once.
    explicit LineWinTable(bool wildsOff);

    // The table for each setting of `wildsOff`, built on first use and shared.
    static const LineWinTable& shared(bool wildsOff);

    Entry operator[](std::uint32_t code) const { return distinct_[entryIndex_[code]]; }
    LineWin at(std::uint32_t code) const;
    // The wins of the 16 codes from `suffixCode` (a multiple of `firstReelStride`) on, in order of the
    // symbol on reel 1; the padding pays 0.
    const std::uint16_t* winsByFirstSymbol(std::uint32_t suffixCode) const { return &wins_[suffixCode]; }

private:
    // Lines pay in few distinct ways, so each code keeps a byte that picks its way among them: the
    // table then fits the cache that random play reaches into for every line.
    std::vector<Entry> distinct_;
    std::vector<std::uint8_t> entryIndex_;
    std::vector<std::uint16_t> wins_;
};

// For one reel set, what each reel adds to the window when it stops at a given position: its part of
// every line's code and the scatters it shows.
class ReelStopCodes {
public:
    struct Stop {
        std::array<std::uint32_t, lineCount> lineCodes{};
        int scatters = 0;
    };

    explicit ReelStopCodes(const ReelSet& reels);

    const Stop& at(int reel, std::uint32_t stop) const { return stops_[reel][stop]; }
    std::uint32_t stripLength(int reel) const { return static_cast<std::uint32_t>(stops_[reel].size()); }

private:
    std::array<std::vector<Stop>, reelCount> stops_;
};

} // namespace SlotSimulation
