/*
 * Builds the double deck in order, shuffles it and, for the first shoe only, repeats the shuffle
 * while a trial deal ends in a tie.
 */
#include "tables/baccarat/deck.h"

#include "toolkit/util/array_tool.h"

#include <utility>

namespace tables {

std::vector<int> Deck::freshShoe() {
    std::vector<int> shoe(shoeSize);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 52; ++i)
            shoe[std::size_t(k * 52 + i)] = i + 1;
    return shoe;
}

void Deck::shuffle(std::span<int> values, engine::Random& random) {
    toolkit::ArrayTool::RandomArray(values, random);
}

std::span<int> Deck::RandomArray(std::span<int> values) {
    shuffle(values, world().random());
    return values;
}

bool Deck::shouldReSuffle(std::span<const int> values) {
    return dealHand(values).winner() == HandWinner::Tie;
}

void Deck::initDeck() {
    auto shoe = freshShoe();
    RandomArray(shoe);
    // The flag is static, so one shoe per process takes the tie test, whichever `Deck` makes it.
    if (!firstTime) {
        while (shouldReSuffle(shoe))
            RandomArray(shoe);
        firstTime = true;
    }
    deck = std::move(shoe);
}

} // namespace tables
