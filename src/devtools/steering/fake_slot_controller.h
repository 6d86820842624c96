#pragma once

#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace devtools {

// A grid of the steering, reel-major: five reels of three symbols, top to bottom.
using SteeringView = std::array<std::array<int, 3>, 5>;

// Staged grids for the outcome steering: X views, whole reels of one symbol broken by one or two
// reels of others, which win nothing once the symbols have been rearranged; and Y views, in which a
// symbol from 4 to 7 fills two of the first three reels and a wild completes a run of three. Short
// decks of cards, dealt in turn and reshuffled when used up, decide whether a view is shown.
//
// The state is static and lives for the process; the decks start at their first card.
class FakeSlotController : public engine::Component {
public:
    using Deck = std::array<int, 10>;

    static inline std::optional<std::array<SteeringView, 5>> XArray;
    static inline std::optional<std::array<SteeringView, 3>> YArray;
    static inline int A = 0;
    static inline int B = 0;
    static inline int W = 8;
    static inline std::vector<int> zero{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static inline std::vector<int> one{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static inline int xshowCnt = 0;
    static inline int xShowTarget = 8;
    static inline Deck XPossibilityCondition1{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    static inline Deck YPossibilityCondition{0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    static inline Deck XPossibilityCondition2{0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
    static inline int yIndex = 0;
    static inline int x1Index = 0;
    static inline int x2Index = 0;

    // One of the views, chosen uniformly; the views are built first when missing.
    static const SteeringView& NewViewForX();
    static const SteeringView& NewViewForY();

    // The next card (0 or 1) of a deck; a card of 1 from an X deck counts toward `xShowTarget`.
    static int PossibilityX1();
    static int PossibilityX2();
    static int PossibilityY();

    // New symbols for both kinds of view, and the views rebuilt with them.
    static void ReArragedElement();
    // The same, and the three decks reshuffled.
    static void ReArrangedAll();

    static void SetXArray();
    static void SetYArray();
    static int Random0();
    static int Random1();
    static void RearrangedA();
    static void RearrangedB();
    static void Rearranged0();
    static void Rearranged1();
    static void RearrangeXP1();
    static void RearrangeXP2();
    static void RearrangeYP();
    // Shuffles in place: each element from the last down trades places with one drawn below it.
    static std::span<int> RandomArray(std::span<int> btns);

    // The deck positions in the preferences store.
    static void Save();
    static void Restore();

    // Back to the state of a fresh process.
    static void reset();
};

} // namespace devtools
