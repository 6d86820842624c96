#pragma once

#include "reels3/reel_outcome.h"

#include <array>
#include <vector>

namespace reels3::america_flag {

// AmericaFlag's strips hold runs of three equal symbols (the middle one in a ghost slot), drawn as
// one tall symbol. In a reel's roll list a run becomes one stack entry above 1999, whose decimal
// digits say: thousands, the run's length (3, or 2 when the start or the end of the list cuts it);
// hundreds, the symbol; tens, 1 when it was merged at the end of the list; units, how the resting
// window draws it (`StackForm`).
enum StackForm {
    // A single picture: how stacks look while the reel rolls.
    singlePicture = 0,
    // The stack starts in this cell and continues below.
    startsHere = 1,
    // The stack fills the reel window, centred on this cell.
    fillsWindow = 2,
    // The stack ends in this cell and continues above.
    endsHere = 3,
};

inline bool isStackEntry(int entry) {
    return entry > 1999;
}
inline int stackSymbol(int entry) {
    return (entry / 100) % 10;
}
inline int stackForm(int entry) {
    return entry % 10;
}
// The symbol a roll-list entry shows: a stack's symbol, or the entry itself.
inline int shownSymbol(int entry) {
    return isStackEntry(entry) ? stackSymbol(entry) : entry;
}
// The stack entry of a run (its display form 0).
inline int replaceElementFor(int symbol, int runLength, bool atEnd) {
    return runLength * 1000 + symbol * 100 + (atEnd ? 10 : 0);
}

// The index of the first ghost in the list, 0 when there is none.
int findFirstGhost(const std::vector<int>& resultList, int ghostIdx);

// Merges every run of the roll list into its stack entry, walking the ghost slots (every second
// index from the first ghost). Afterwards the list alternates symbol entries and ghosts.
void traversalResultList(std::vector<int>& resultList, int ghostIdx);

// The roll of one reel that stops at `stop` after `count` strip positions, with its runs merged and
// the resting window's stack (at most one) given its display form. `OutCome` counts every row a
// stack covers as its symbol; a run of three at the top of the window fills all three rows.
ReelResult stackedReelResult(const std::vector<int>& strip, int stop, int count, int ghostIdx);

// The resting window of a reel stopped at `stop` (what is scored), as `windowAt` is for plain strips.
std::array<int, 3> stackedWindowAt(const std::vector<int>& strip, int stop, int ghostIdx);

// Whether the reel rests with a symbol (or a window-filling stack) in the centre rather than on the
// ghost.
bool restsCentred(const std::vector<int>& lineResultList, int ghostIdx);

} // namespace reels3::america_flag
