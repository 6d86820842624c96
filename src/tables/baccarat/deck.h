#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "tables/baccarat/hand_rules.h"

#include <span>
#include <vector>

namespace tables {

// The baccarat shoe, on the node "GameController" beside the table controller: two 52-card decks,
// shuffled anew for every hand. The controller asks for a shoe when the table starts and after every
// round, and deals positions 0 to 5 of it.
//
// The very first shoe of a run is shuffled again until its hand is not a tie; every later shoe is
// used as first shuffled.
class Deck : public engine::Component {
public:
    // The shoe of the coming hand, card values in dealing order.
    std::vector<int> deck;

    // False when the process starts; set once the run's first shoe has passed the tie test.
    static inline bool firstTime = false;

    // Makes a new shoe in `deck`.
    void initDeck();
    // Shuffles the values in place with the world's random generator.
    std::span<int> RandomArray(std::span<int> values);
    // Whether the hand this shoe deals ends in a tie.
    static bool shouldReSuffle(std::span<const int> values);
    // The score of a card value.
    static int cardRank(int value) { return Card::scoreOf(value); }

    // The ordered shoe: 1 to 52, then 1 to 52 again.
    static std::vector<int> freshShoe();
    // Swaps every position i, from the last down, with one drawn strictly below it, so that every
    // card leaves the place it held (the permutation is a single cycle).
    static void shuffle(std::span<int> values, engine::Random& random);
};

} // namespace tables
