#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

// BurningRewind's rules: which symbols are the plain wild and the level wilds, when a win starts or
// goes on with a rewind, how likely the next rewind is and what the rewound window shows. The
// machine and the odds sheet both call these.
namespace reels3::burning_rewind {

inline constexpr const char* sceneName = "BurningRewind";
// The rewinds still to come of a chain in the coins' records: held from the draw of the spin that
// wins one, marked once its draw has rewound, and let go with the draw that ends the chain.
inline constexpr const char* rewindsRound = "BurningRewind.Rewinds";
inline constexpr const char* CategoryTypeWild = "wild";
inline constexpr const char* CategoryTypeSeven = "seven";
inline constexpr const char* CategoryTypeBar = "bar";
inline constexpr const char* CategoryTypeGhost = "ghost";

// The wild of level k is the symbol with id k; a chain has at most this many rewinds.
inline constexpr int maxWildLevel = 4;
// A rewind is drawn among this many equal chances.
inline constexpr int rewindDrawRange = 1000;

// The rewind keys of a machine file, with the set in force chosen.
struct RewindTables {
    // One list a set; entry k is the chance of a rewind at wild level k + 1.
    std::vector<std::vector<float>> rewind_probability;
    // The win ratio from which the chance is divided.
    float reduce_rewind_probability_when_win_GE_than = 0;
    // The divisor; a file without a positive one reduces nothing.
    float reduce_rewind_probability_by = 0;
};

// Whether the symbols fit the rewind: ids 1 to 4 are wilds, and 1 to 3 plain ones, so that a chain
// finds its wild again after a rewind.
engine::Result<void> checkThemeSymbols(const std::vector<SymbolEntity>& symbols);
// Reads the three rewind keys: a list of at least four chances from 0 to 1 for each of `setCount`
// sets.
engine::Result<RewindTables> readRewindTables(const nlohmann::json& root, int setCount);

// The reels whose centre holds a plain wild, in reel order; empty (no rewind) unless the line pays
// and the wild level is at most 3.
std::vector<int> rewindReels(const std::vector<SymbolEntity>& symbols,
                             const std::vector<std::vector<int>>& window, std::int64_t lineWin,
                             int wildLevel);
// The chance of the rewind at `wildLevel` (1 to 4) after a result of `winRatio`: divided from the
// threshold on, when the divisor is positive.
float rewindProbability(const std::vector<float>& chances, const RewindTables& tables, int wildLevel,
                        float winRatio);
// The draw: a uniform integer r of [0, 1000) against the chance times 1000, so even a chance of 0
// rewinds when r is 0.
bool drawRewind(float probability, engine::Random& random);
// The share of draws that rewind.
double rewindShare(float probability);
// A symbol as the rewind shows it: a plain wild becomes the wild of the level.
int rewoundSymbol(const std::vector<SymbolEntity>& symbols, int id, int wildLevel);

// The odds sheet's view of the rewind: it starts where the machine starts it and is worth, in total
// bets, the chained rewinds' wins weighted by the chance of reaching each.
FeatureOdds featureOdds(const MachineConfig& config, const RewindTables& tables, int set,
                        std::int64_t totalBet);

// Plays out the rewinds after a scored window (by reel, then row) at a total bet, from the rewind at
// `wildLevel` (1 to 4) on, drawing each as the bonus does; `drawn` says the first one's draw has
// rewound already. Returns the rewound windows' line wins.
std::int64_t playOutRewinds(const MachineConfig& config, const std::vector<float>& chances,
                            const RewindTables& tables, std::vector<std::vector<int>> window, int wildLevel,
                            bool drawn, std::int64_t totalBet, engine::Random& random);
// The launch's settler of a chain held under `rewindsRound`: -1 for a text that does not read.
std::int64_t settleHeldRewinds(std::string_view text, engine::Random& random);

} // namespace reels3::burning_rewind
