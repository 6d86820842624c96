#pragma once

#include "reels3/machine_odds.h"
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <cstdint>

namespace reels3::sliding777_respin {

// The symbol whose stop in the centre of the middle reel (after the slide) starts the respins.
inline constexpr int respinSymbol = 3;
// The respins still to come in the coins' records: held from the draw of the spin that goes on to a
// respin until the draw of the one that ends them.
inline constexpr const char* respinsRound = "Sliding777Respin.Respins";

// Whether a scored window (after the slide) starts the respins.
bool triggersRespin(const sliding::Window& scored);

// One respin as the odds see it: the middle reel held on the trigger symbol between two blanks, the
// outer reels stopped anew, the slide applied, the line win scored. `winShare` is the share of
// respins that win (and so are followed by another), `meanWin` their mean line win in total bets.
struct RespinOdds {
    double winShare = 0;
    double meanWin = 0;
    // The expected win of a whole chain of respins: each wins `meanWin` and the chain goes on with
    // `winShare`.
    double chainWin() const { return winShare < 1 ? meanWin / (1 - winShare) : 0; }
};
RespinOdds respinOdds(const MachineConfig& config, int set, std::int64_t totalBet);

// The odds sheet's view of the machine: the wild slides, and the respins of a window that triggers
// them, worth a whole chain.
FeatureOdds slidesAndRespins(const MachineConfig& config, int set, std::int64_t totalBet);

// A file whose respins could go on for ever (every respin of some set wins) is not playable.
engine::Result<void> checkRespins(const MachineConfig& config);

// Plays out the respins after a scored window (after its slide): each keeps the middle reel, stops
// the outer ones anew, slides and scores, and the next follows a win. Returns their line wins.
std::int64_t playOutRespins(const MachineConfig& config, int set, sliding::Window scored,
                            std::int64_t totalBet, engine::Random& random);

} // namespace reels3::sliding777_respin
