/*
 * Works out what a hand decided, what the placed bets return for it, and whether another chip may
 * go down. The functions keep no state, so the same hand and bets give the same return however
 * often they are asked.
 */
#include "tables/baccarat/bet_rules.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tables {

float areaRate(int betArea) {
    static constexpr std::array<float, area::count> rates{12.f, 2.f, 9.f, 1.95f, 12.f};
    // Areas are numbered from 1 and the table from 0, so this test must come first to keep area 0
    // from indexing before the array.
    if (betArea < area::playerPair || betArea > area::bankerPair) return 1.f;
    return rates[std::size_t(betArea - 1)];
}

std::int64_t winningReturn(float rate, std::int64_t money) {
    return std::int64_t(rate * float(money));
}

int opposingArea(int betArea) {
    if (betArea == area::player) return area::banker;
    if (betArea == area::banker) return area::player;
    return area::none;
}

bool HandOutcome::has(int betArea) const {
    return std::find(result.begin(), result.end(), betArea) != result.end();
}

HandOutcome decideHand(int playerTotal, int bankerTotal, bool playerPair, bool bankerPair) {
    HandOutcome outcome;
    if (playerPair) outcome.result.push_back(area::playerPair);
    if (bankerPair) outcome.result.push_back(area::bankerPair);
    if (playerTotal > bankerTotal) {
        outcome.textKey = "PlayerWin";
        outcome.result.push_back(area::player);
        outcome.recordCode = 200;
    } else if (bankerTotal > playerTotal) {
        outcome.textKey = "BankerWin";
        outcome.result.push_back(area::banker);
        outcome.recordCode = 400;
    } else {
        outcome.textKey = "Tie";
        outcome.result.push_back(area::tie);
        outcome.recordCode = 300;
    }
    // The units mark a player pair and the tens a banker pair: a banker win with both pairs
    // records 400 + 1 + 10 = 411.
    outcome.recordCode += (playerPair ? 1 : 0) + (bankerPair ? 10 : 0);
    return outcome;
}

std::int64_t roundReturn(std::span<const PlacedBet> bets, const HandOutcome& outcome) {
    std::int64_t sum = 0;
    for (const auto& bet : bets)
        if (outcome.has(bet.betArea)) sum += winningReturn(areaRate(bet.betArea), bet.money);
    // With 100 on the tie and 50 on the player, a tie returns 900 from the loop above and 50 here,
    // 950 in all.
    if (outcome.has(area::tie))
        for (const auto& bet : bets)
            if (bet.betArea == area::player || bet.betArea == area::banker) sum += bet.money;
    return sum;
}

bool fitsLimits(std::int64_t money, const BetRoom& room) {
    // A chip worth nothing (an all-in chip with every coin already bet) never plays.
    if (money <= 0) return false;
    std::int64_t total = room.totalBet + money;
    // Both bounds are inclusive: with 900 bet, a limit of 1000 and 950 coins, a chip of 50 fits
    // and one of 51 does not.
    return total <= room.maxBet && total <= room.coins;
}

bool sideAllowed(int betArea, std::span<const int> areasOnTable, bool staleBets) {
    int other = opposingArea(betArea);
    if (other == area::none || staleBets) return true;
    return std::find(areasOnTable.begin(), areasOnTable.end(), other) == areasOnTable.end();
}

std::string amountText(std::int64_t value) {
    return shortAmount(value, UnitCase::upper);
}

} // namespace tables
