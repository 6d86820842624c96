#pragma once

#include "tables/baccarat/hand_rules.h"
#include "tables/common/coin_labels.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tables {

// The five bet areas of the baccarat table by their numbers; 0 is no area.
namespace area {
inline constexpr int none = 0;
inline constexpr int playerPair = 1;
inline constexpr int player = 2;
inline constexpr int tie = 3;
inline constexpr int banker = 4;
inline constexpr int bankerPair = 5;
inline constexpr int count = 5;
} // namespace area

// The total return per coin of a winning bet, stake included: 12, 2, 9, 1.95 and 12 for areas 1 to
// 5; 1 for any other number.
float areaRate(int betArea);
// The return of a winning bet, multiplied in single precision and truncated, as the table has
// always paid: a banker bet of 7 returns 13.
std::int64_t winningReturn(float rate, std::int64_t money);
// The side a player or banker bet may not be combined with; 0 for the other areas.
int opposingArea(int betArea);

// What a hand decided: the winning areas, pairs first, and the code the score roads record.
struct HandOutcome {
    std::vector<int> result;
    int recordCode = 0;
    // The localisation key of the result text.
    const char* textKey = "";

    bool has(int betArea) const;
};
HandOutcome decideHand(int playerTotal, int bankerTotal, bool playerPair, bool bankerPair);

// One bet for the payout: its area and its coins.
struct PlacedBet {
    int betArea = 0;
    std::int64_t money = 0;
};
// The round's total return: every winning bet at its rate, plus the stake of every player or banker
// bet when the hand is a tie.
std::int64_t roundReturn(std::span<const PlacedBet> bets, const HandOutcome& outcome);

// Whether one more chip fits the table: the sum of the bets may reach the table limit and the
// player's coins but not pass them, and a chip worth nothing never plays.
struct BetRoom {
    std::int64_t totalBet = 0;
    std::int64_t maxBet = 0;
    std::int64_t coins = 0;
};
bool fitsLimits(std::int64_t money, const BetRoom& room);
// Player and banker cannot both be bet. `staleBets` says the listed areas are only the last round's
// bets, kept for a repeat, which a new chip drops.
bool sideAllowed(int betArea, std::span<const int> areasOnTable, bool staleBets);

// The panel totals in capital units: 1500 reads 1.5K.
std::string amountText(std::int64_t value);

} // namespace tables
