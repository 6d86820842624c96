#pragma once

#include "tables/baccarat/card.h"

#include <array>
#include <span>

namespace tables {

// The hand rules of punto banco, shared by the dealer, the card areas and the shoe's tie test.

// A hand's total: the sum of its scores mod 10.
int handTotal(std::span<const Card> cards);
// A hand is a pair when its first two cards share a rank (a ten and a queen are not a pair).
bool isPair(std::span<const Card> cards);

// Who takes a third card, from the two-card totals and the score of the player's third card (used
// only when the player draws).
struct ThirdCards {
    bool player = false;
    bool banker = false;
    bool operator==(const ThirdCards&) const = default;
};
bool playerDraws(int playerTotal, int bankerTotal);
bool bankerDraws(int playerTotal, int bankerTotal, int playerThirdScore);
ThirdCards thirdCards(int playerTotal, int bankerTotal, int playerThirdScore);

// Where the cards of a hand sit in the shoe: player, banker, player, banker, then the player's third
// card at 4 and the banker's at 5 (also when the player stood).
inline constexpr int shoeSize = 104;
inline constexpr int playerThirdSlot = 4;
inline constexpr int bankerThirdSlot = 5;

enum class HandWinner { Player, Banker, Tie };

// The hand a shoe deals, by the rules above.
struct DealtHand {
    std::array<Card, 3> player{}, banker{};
    int playerCount = 2, bankerCount = 2;

    std::span<const Card> playerCards() const { return {player.data(), std::size_t(playerCount)}; }
    std::span<const Card> bankerCards() const { return {banker.data(), std::size_t(bankerCount)}; }
    int playerTotal() const { return handTotal(playerCards()); }
    int bankerTotal() const { return handTotal(bankerCards()); }
    HandWinner winner() const;
};

// Only the first six values are read; the rest of the shoe is never dealt.
DealtHand dealHand(std::span<const int> shoe);

// The winner from the six dealt scores alone, for walking every shoe by its card scores.
HandWinner winnerOfScores(const std::array<int, 6>& scores);

} // namespace tables
