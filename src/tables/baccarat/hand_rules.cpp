/*
 * Decides a baccarat hand from its first two totals and the fixed third-card rules. Both
 * `dealHand`, which keeps the cards, and `winnerOfScores`, which works on bare scores, go through
 * `thirdCards`, so they draw alike. The draws are settled on the two-card totals before any third
 * card is added.
 */
#include "tables/baccarat/hand_rules.h"

namespace tables {

int handTotal(std::span<const Card> cards) {
    int sum = 0;
    for (const auto& card : cards)
        sum += card.score;
    // Only the last digit counts: 7 and 8 make 15, which is 5.
    return sum % 10;
}

bool isPair(std::span<const Card> cards) {
    // Compares ranks, not scores: a ten and a king both score 0 but have ranks 10 and 0, so they
    // are no pair.
    return cards.size() >= 2 && cards[0].rank == cards[1].rank;
}

namespace {

bool natural(int total) {
    return total >= 8;
}

// The banker's decision once the player has drawn: the banker's total against the score of the
// player's third card.
bool bankerDrawsAgainst(int bankerTotal, int p3) {
    switch (bankerTotal) {
    case 0:
    case 1:
    case 2:
        return true;
    case 3:
        return p3 != 8;
    case 4:
        return p3 >= 2 && p3 <= 7;
    case 5:
        return p3 >= 4 && p3 <= 7;
    case 6:
        return p3 == 6 || p3 == 7;
    // A total of 7 stands; 8 and 9 have already been stopped by `natural`.
    default:
        return false;
    }
}

} // namespace

bool playerDraws(int playerTotal, int bankerTotal) {
    if (natural(playerTotal) || natural(bankerTotal)) return false;
    return playerTotal <= 5;
}

bool bankerDraws(int playerTotal, int bankerTotal, int playerThirdScore) {
    if (natural(playerTotal) || natural(bankerTotal)) return false;
    // The player stands on 6 or 7 here, so the third score passed in belongs to no dealt card and
    // must not be used.
    if (!playerDraws(playerTotal, bankerTotal)) return bankerTotal <= 5;
    return bankerDrawsAgainst(bankerTotal, playerThirdScore);
}

ThirdCards thirdCards(int playerTotal, int bankerTotal, int playerThirdScore) {
    return {playerDraws(playerTotal, bankerTotal), bankerDraws(playerTotal, bankerTotal, playerThirdScore)};
}

HandWinner DealtHand::winner() const {
    int p = playerTotal(), b = bankerTotal();
    return p > b ? HandWinner::Player : b > p ? HandWinner::Banker : HandWinner::Tie;
}

DealtHand dealHand(std::span<const int> shoe) {
    DealtHand hand;
    hand.player[0] = Card(shoe[0]);
    hand.banker[0] = Card(shoe[1]);
    hand.player[1] = Card(shoe[2]);
    hand.banker[1] = Card(shoe[3]);
    Card playerThird(shoe[playerThirdSlot]);
    auto draws = thirdCards(hand.playerTotal(), hand.bankerTotal(), playerThird.score);
    if (draws.player) hand.player[hand.playerCount++] = playerThird;
    // The banker's third card has its own slot, so it is the same card whether or not the player
    // drew.
    if (draws.banker) hand.banker[hand.bankerCount++] = Card(shoe[bankerThirdSlot]);
    return hand;
}

// With both sides on 5 and a player third score of 6, both draw: the player gets 11 % 10 = 1, and
// a banker third of 9 gives 14 % 10 = 4, so the banker wins.
HandWinner winnerOfScores(const std::array<int, 6>& s) {
    int p = (s[0] + s[2]) % 10, b = (s[1] + s[3]) % 10;
    auto draws = thirdCards(p, b, s[playerThirdSlot]);
    if (draws.player) p = (p + s[playerThirdSlot]) % 10;
    if (draws.banker) b = (b + s[bankerThirdSlot]) % 10;
    return p > b ? HandWinner::Player : b > p ? HandWinner::Banker : HandWinner::Tie;
}

} // namespace tables
