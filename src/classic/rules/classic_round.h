#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/slot_result.h"
#include "engine/core/random.h"

#include <cstdint>

namespace classic {

// The free spins a bonus holds after a retrigger of `spinTimes` while it holds `repeatTimes`: grown
// up to the machine's maximum, and never lowered, even when the first award was already above it.
int retriggeredRepeatTimes(int repeatTimes, int spinTimes, int maxFreeSpins);

// One paid round of a classic machine with everything it leads to.
struct RoundOutcome {
    // The paid spin as evaluated.
    SlotResult base;
    // The free spins it won, played out with their multiplier and retriggers.
    std::int64_t freeSpinWin = 0;
    int freeSpinsPlayed = 0;

    std::int64_t totalWin() const { return base.rewardMoney + freeSpinWin; }
};

// Plays one paid spin on the set and, when it wins free spins, all of them: the odds tools call this
// to measure a machine. Free spins turn the set's free-spin strips, pay every win times the award's
// multiplier and add retriggers up to the machine's maximum. The pirate machine's pick bonus and the
// respins of the two respin machines are not part of it.
RoundOutcome playRound(const SymbolTables& tables, const SpinData& set, int playedLines,
                       std::int64_t betPerLine, engine::Random& random);

} // namespace classic
