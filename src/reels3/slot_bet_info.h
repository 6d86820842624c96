#pragma once

#include <cstdint>

namespace reels3 {

// The bet of the three-reel machines, shared by the whole run. Every pay is a multiple of
// `TotalBet()`: 30 logic lines times the bet per line, whatever the machine's payline count.
struct SlotBetInfo {
    // Bet per logic line; set by the bottom bar from the player's bet ladder.
    static inline std::int64_t betPerLine = 0;
    // Lines shown as played; set by the bottom bar.
    static inline int playedLine = 1;
    // Lines the bet is multiplied by.
    static inline int logicPlayedLine = 30;
    // Bet per line to start a machine with; set by the lobby's machine button.
    static inline std::int64_t targetBetPerLine = 5;

    // The coins a paid spin costs.
    static std::int64_t TotalBet() { return logicPlayedLine * betPerLine; }
    // The total bet spread over the played lines, in whole coins (0 with no line played).
    static std::int64_t TotalBetPerLine() {
        return playedLine == 0 ? 0 : betPerLine * logicPlayedLine / playedLine;
    }
};

} // namespace reels3
