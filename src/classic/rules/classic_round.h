#pragma once

#include "classic/config/symbol_tables.h"
#include "classic/rules/respin_rules.h"
#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"
#include "engine/core/random.h"

#include <cstdint>
#include <vector>

namespace classic {

// The free spins a bonus holds after a retrigger of `spinTimes` while it holds `repeatTimes`: grown
// up to the machine's maximum, and never lowered, even when the first award was already above it.
int retriggeredRepeatTimes(int repeatTimes, int spinTimes, int maxFreeSpins);

// A free-spin bonus part-way through: `played` of its `repeatTimes` spins done, the multiplier of its
// wins, on the held-wild machine the wilds it holds (each cell's multiplier, 0 where none), and on the
// wild-stack machine the reels the next respin of a played spin's chain holds wild (none when no
// respin follows).
struct FreeSpinBonus {
    int repeatTimes = 0;
    int played = 0;
    std::int64_t multiplier = 1;
    SymbolGrid held;
    std::vector<int> wildReels = {};

    // A scored spin (or a respin within it) that wins free spins adds them, up to the machine's
    // maximum (`retriggeredRepeatTimes`).
    void retrigger(const SlotResult& spin, int maxFreeSpins);

    bool operator==(const FreeSpinBonus&) const = default;
};

// The wilds a free-spin bonus on the set starts from: none unless the set holds wilds, in which case
// `held` when it has the window's shape, else a window of none.
SymbolGrid freeSpinHeldWilds(const SymbolTables& tables, const SpinData& set, SymbolGrid held);

// Plays the respins left of the chain the bonus holds, then the spins it has left, retriggers included,
// by the machine's rules: what a bonus cut short still owes. Returns their win with the bonus's multiplier.
std::int64_t playRestOfFreeSpins(const SymbolTables& tables, const SpinData& set, FreeSpinBonus bonus,
                                 int playedLines, std::int64_t betPerLine, engine::Random& random);

// One paid round of a classic machine with everything it leads to.
struct RoundOutcome {
    // The paid spin as evaluated.
    SlotResult base;
    // The free spins it won, played out with their multiplier, retriggers and respins.
    std::int64_t freeSpinWin = 0;
    int freeSpinsPlayed = 0;
    // The respins of the base game it started.
    std::int64_t respinWin = 0;
    int respins = 0;
    // The pick bonus it won.
    std::int64_t pickBonusWin = 0;

    std::int64_t totalWin() const { return base.rewardMoney + freeSpinWin + respinWin + pickBonusWin; }
    std::int64_t featureWin() const { return freeSpinWin + respinWin + pickBonusWin; }
};

// Plays one paid spin on the set and all it wins, by the machine's rules: the odds tools call this to
// measure a machine. The set's kind names the machine's feature: free spins (with their multiplier and
// retriggers up to the machine's maximum), the pick bonus of a pick-bonus set, the held-wild respins of
// a respin set (wilds held while reels 2 to 5 spin again, in free spins held for the whole bonus and
// multiplying as wilds land on them again) and the wild-stack respins of a wild-streak set (a fifth
// reel of wilds grows a stack of wild reels leftwards while respins win; in free spins the reels whose
// wilds won are held wild while the others spin again). A free-spin trigger on a paid spin that starts
// a respin is dropped, as in the machine.
RoundOutcome playRound(const SymbolTables& tables, const SpinData& set, int playedLines,
                       std::int64_t betPerLine, engine::Random& random);

// The same round from the window its paid spin stopped on.
RoundOutcome playRoundFrom(const SymbolTables& tables, const SpinData& set, const SymbolGrid& window,
                           int playedLines, std::int64_t betPerLine, engine::Random& random);

// A base-game respin chain part-way through, as its last spin drawn leaves it: the wilds the held-wild
// machine holds, or the reel the wild-stack machine's next respin starts its stack at.
struct RespinChain {
    SymbolGrid held;
    int stack = noWildStack;

    bool operator==(const RespinChain&) const = default;
};

// Plays the respins a chain has left by the machine's rules, and the bonus its last result wins: what
// a chain cut short still owes. Its `featureWin` is the coins.
RoundOutcome playRestOfRespins(const SymbolTables& tables, const SpinData& set, const RespinChain& chain,
                               int playedLines, std::int64_t betPerLine, engine::Random& random);

// Whether a paid spin that shows this window leads to any feature (free spins, the pick bonus or a
// respin), so that a round without one is known by its window alone.
bool startsFeature(const SymbolTables& tables, const SpinData& set, const SymbolGrid& window);

} // namespace classic
