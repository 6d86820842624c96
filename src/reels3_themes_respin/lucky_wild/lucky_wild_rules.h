#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// LuckyWild's rules: which reels a winning spin holds for the wild respin, how many reels then
// spin, which files can be played without endless chains, and what a chain is worth. The machine
// and the odds sheet both call these.
namespace reels3::lucky_wild {

inline constexpr const char* sceneName = "LuckyWild";
// The respins still to come of a chain in the coins' records: held from the draw of the spin that
// goes on to a respin until the draw of the one that ends the chain.
inline constexpr const char* respinsRound = "LuckyWild.Respins";

// Per reel: 1 the reel spins in the next spin, 0 it is held.
using SpinTags = std::array<int, 3>;
inline constexpr SpinTags allSpin{1, 1, 1};

// The reels to hold after a spin: a win with a pure wild (`isPureWild`) in the centre of one or
// two reels holds those reels; no win, no centre wild or three centre wilds hold none.
SpinTags heldReelsFor(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window,
                      std::int64_t lineWin);
bool holdsAny(const SpinTags& tags);
// The reels that spin; tags that would hold every reel spin all three.
int spinningReels(const SpinTags& tags);

// Whether a file can be played without endless chains: no payway can be met by held wilds alone
// (one of at most two entries, all of them wilds), and every reel of every set can stop on a
// ghost, where nothing pays, so each respin may lose.
engine::Result<void> checkThemeRules(const MachineConfig& config);

// The wild respins as the odds sheet counts them: a window that holds reels starts a chain, whose
// mean win (in total bets) follows exactly from the held reels' wild stops and the free reels'
// weights.
FeatureOdds wildRespinOdds(const MachineConfig& config, int set, std::int64_t totalBet);

// Plays out the respins that follow a settled window (by reel, then row) at a total bet: each holds
// the reels `heldReelsFor` holds and draws the others at the set's weights, until one holds none.
// Returns their line wins, not the window's own.
std::int64_t playOutRespins(const MachineConfig& config, int set, std::vector<std::vector<int>> window,
                            std::int64_t totalBet, engine::Random& random);
// The launch's settler of a chain held under `respinsRound`: -1 for a text that does not read.
std::int64_t settleHeldRespins(std::string_view text, engine::Random& random);

} // namespace reels3::lucky_wild
