/*
 * Builds the tables that turn a line or a reel stop into ready numbers. The LineWinTable
 * constructor scores each possible line once and files the result under its code, while
 * ReelStopCodes stores what each stop of a strip adds to those codes. Adding the parts of the five
 * reels gives the code to look up, so both sides must go through the same codeOf.
 */
#include "devtools/slot_simulator/line_win_table.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace SlotSimulation {

std::uint32_t LineWinTable::codeOf(const Line& line) {
    std::uint32_t code = 0;
    // Symbols 3, 2, 1, 0, 0 give 3 + 2 * 16 + 1 * 208 = 243.
    for (int reel = 0; reel < reelCount; ++reel)
        code += codeOf(reel, line[reel]);
    return code;
}

LineWinTable::LineWinTable(bool wildsOff) : distinct_(1), entryIndex_(codeCount), wins_(codeCount) {
    Line line{};
    for (std::uint32_t suffix = 0; suffix < suffixCount; ++suffix) {
        // Peels off base-13 digits, reel 2 first: suffix 15 is symbol 2 on reel 2 and symbol 1 on
        // reel 3.
        std::uint32_t rest = suffix;
        for (int reel = 1; reel < reelCount; ++reel) {
            line[reel] = static_cast<int>(rest % symbolCount);
            rest /= symbolCount;
        }
        for (int first = 0; first < symbolCount; ++first) {
            line[0] = first;
            const LineWin scored = lineWin(line, wildsOff);
            if (scored.win < 0 || scored.win > std::numeric_limits<std::uint16_t>::max())
                throw std::logic_error("a line pays more than the line table can hold");
            const std::uint32_t code = codeOf(line);
            wins_[code] = static_cast<std::uint16_t>(scored.win);
            if (scored.win == 0) continue; // index 0: pays nothing, as the padding
            const Entry entry{static_cast<std::uint16_t>(scored.win), static_cast<std::uint8_t>(scored.count),
                              static_cast<std::uint8_t>(scored.symbol)};
            auto found = std::find(distinct_.begin(), distinct_.end(), entry);
            if (found == distinct_.end()) {
                // A byte can index 256 entries, so a 257th distinct result is refused rather than
                // wrapped onto another entry.
                if (distinct_.size() > std::numeric_limits<std::uint8_t>::max())
                    throw std::logic_error("lines pay in more ways than the line table can tell apart");
                found = distinct_.insert(distinct_.end(), entry);
            }
            entryIndex_[code] = static_cast<std::uint8_t>(found - distinct_.begin());
        }
    }
}

const LineWinTable& LineWinTable::shared(bool wildsOff) {
    if (wildsOff) {
        // Each table is a static of its own, so only the setting asked for is built.
        static const LineWinTable withoutWilds(true);
        return withoutWilds;
    }
    static const LineWinTable withWilds(false);
    return withWilds;
}

LineWin LineWinTable::at(std::uint32_t code) const {
    const Entry entry = (*this)[code];
    return {entry.symbol, entry.count, entry.win};
}

ReelStopCodes::ReelStopCodes(const ReelSet& reels) {
    for (int reel = 0; reel < reelCount; ++reel) {
        const auto& strip = reels[reel];
        auto& stops = stops_[reel];
        stops.resize(strip.size());
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            std::array<int, rowCount> window{};
            // The window wraps round the strip: with 30 positions, stop 29 shows positions 29, 0
            // and 1.
            for (int row = 0; row < rowCount; ++row)
                window[row] = strip[(stop + row) % strip.size()];
            for (int line = 0; line < lineCount; ++line)
                stops[stop].lineCodes[line] = LineWinTable::codeOf(reel, window[lines[line][reel]]);
            for (int symbol : window)
                stops[stop].scatters += symbol == scatter ? 1 : 0;
        }
    }
}

} // namespace SlotSimulation
