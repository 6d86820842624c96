#include "tables/baccarat/deck.h"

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
    for (int i = int(values.size()) - 1; i >= 0; --i) {
        int j = random.range(0, i);
        std::swap(values[std::size_t(i)], values[std::size_t(j)]);
    }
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
    if (!firstTime) {
        while (shouldReSuffle(shoe))
            RandomArray(shoe);
        firstTime = true;
    }
    deck = std::move(shoe);
}

} // namespace tables
