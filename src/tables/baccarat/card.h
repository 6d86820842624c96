#pragma once

namespace tables {

// One card of the baccarat shoe. A card value is 1 to 52; the shoe holds every value twice (two
// decks). The value is also the number of the card's face picture, "Baccarat/cards/<value>".
struct Card {
    // Value mod 13: 1 is the ace, 2 to 9 the pips, 10, 11 and 12 the ten, jack and queen, 0 the king.
    int rank = 0;
    // Value div 13, so that rank + 13 * suit gives the value back.
    int suit = 0;
    // The card's points: the rank below 10, else 0.
    int score = 0;

    Card() = default;
    explicit Card(int value) : rank(value % 13), suit(value / 13), score(scoreOf(value)) {}

    int value() const { return rank + 13 * suit; }

    static constexpr int scoreOf(int value) {
        int rank = value % 13;
        return rank < 10 ? rank : 0;
    }
};

} // namespace tables
