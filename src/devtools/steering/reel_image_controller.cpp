#include "devtools/steering/reel_image_controller.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace devtools {

namespace {

using Counts = std::array<int, 10>;

// How many of each symbol 0 to 9 a strip holds.
constexpr Counts firstReel{5, 7, 9, 11, 21, 21, 21, 21, 0, 5};
constexpr Counts freeSecond{20, 20, 20, 11, 11, 11, 11, 11, 5, 20};
constexpr Counts freeLater{5, 7, 9, 11, 20, 20, 20, 20, 3, 5};
constexpr Counts baseMiddle{5, 7, 9, 11, 20, 20, 20, 20, 7, 5};
constexpr Counts baseLast{5, 7, 9, 11, 20, 20, 20, 20, 4, 5};
constexpr Counts richMiddle{5, 7, 9, 11, 20, 20, 20, 20, 50, 5};
constexpr Counts richLast{5, 7, 9, 11, 20, 20, 20, 20, 30, 5};

// A strip that begins with `lead` and goes on with the rest of its symbols in an order fixed by
// `seed`: a Fisher-Yates pass over a small generator of its own, so every build holds the same strips.
std::vector<int> strip(const Counts& counts, std::uint64_t seed, std::initializer_list<int> lead = {}) {
    Counts left = counts;
    std::vector<int> symbols(lead);
    for (int id : lead)
        --left[static_cast<std::size_t>(id)];
    std::vector<int> rest;
    for (int id = 0; id < static_cast<int>(left.size()); ++id)
        rest.insert(rest.end(), static_cast<std::size_t>(left[static_cast<std::size_t>(id)]), id);
    std::uint64_t state = seed;
    auto next = [&state] {
        state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    for (std::size_t i = rest.size(); i > 1; --i)
        std::swap(rest[i - 1], rest[next() % i]);
    symbols.insert(symbols.end(), rest.begin(), rest.end());
    return symbols;
}

} // namespace

const SteeringStrips& ReelImageController::FreeReels() {
    static const SteeringStrips strips{strip(firstReel, 11, {5, 7, 6, 5, 6, 9, 1, 0, 9, 5, 5, 9, 4, 7, 4, 4}),
                                       strip(freeSecond, 12), strip(freeLater, 13), strip(freeLater, 14),
                                       strip(freeLater, 15)};
    return strips;
}

const SteeringStrips& ReelImageController::ReelStrips() {
    static const SteeringStrips strips{strip(firstReel, 21, {0, 6, 6, 4, 9, 3, 9, 5, 6, 7, 1, 4, 5, 2, 7, 1}),
                                       strip(baseMiddle, 22), strip(baseMiddle, 23), strip(baseLast, 24),
                                       strip(baseLast, 25)};
    return strips;
}

const SteeringStrips& ReelImageController::HuuugeWinReels() {
    static const SteeringStrips strips{strip(firstReel, 31), strip(richMiddle, 32), strip(richMiddle, 33),
                                       strip(richLast, 34), strip(richLast, 35)};
    return strips;
}

} // namespace devtools
