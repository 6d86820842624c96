#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

// SuperComboRespin's rules: the respin stop weights, when a respin chain goes on, what a respin at a
// multiplier pays, and what a chain is worth. The machine and the odds sheet both call these.
namespace reels3::super_combo_respin {

inline constexpr const char* sceneName = "SuperComboRespin";
// A respin's multiplied extra in the coins' records: owed from its draw until it is credited.
inline constexpr const char* extraMoneyRound = "SuperComboRespin.ExtraMoney";
// The respins still to come of a chain: held from the draw of the spin that goes on to a respin
// until the draw of the one that ends the chain.
inline constexpr const char* respinsRound = "SuperComboRespin.Respins";
// The multiplier of the last respin of a chain; a win there ends the chain.
inline constexpr int topMultiplier = 5;

// Reads "freespin_map" of every "allMaps" entry: one weight list per reel, aligned with that set's
// strips. An entry without one respins on its "base_map". The weights must pass the same check as
// the normal ones, so a respin can always draw a stop.
engine::Result<std::vector<MapData>> readFreeSpinMaps(const nlohmann::json& root,
                                                      const MachineConfig& config);
// The machine with its respin weights in place of the normal ones (what a respin draws from).
MachineConfig respinMachine(const MachineConfig& config, const std::vector<MapData>& freeSpinMaps);

// A winning spin starts or continues the chain, until the win at the top multiplier.
bool chainGoesOn(std::int64_t lineWin, int multiplier);
// A respin at multiplier 2 to 5 pays its line win that many times (the count-up adds the rest).
bool paysMultiplied(std::int64_t lineWin, int multiplier);

// A chain's worth in total bets, started by a winning paid spin: respin k (1 to 5) is played only
// when the k - 1 before it won, and pays k times its line win. `respinHitRate` and `respinMeanWin`
// are the win share and the mean line win (in total bets) of one respin.
double chainWorth(double respinHitRate, double respinMeanWin);
// The respin chain as the odds sheet counts it: every winning spin of the set starts a chain.
FeatureOdds chainOdds(const MachineConfig& config, const std::vector<MapData>& freeSpinMaps, int set,
                      std::int64_t totalBet);

// Plays out a chain from its respin at `multiplier` (1 to 5) at a total bet, on the respin weights:
// each respin pays its line win times its multiplier, and the chain goes on as `chainGoesOn` says.
// Returns what the respins pay.
std::int64_t playOutRespins(const MachineConfig& respinConfig, int set, int multiplier, std::int64_t totalBet,
                            engine::Random& random);
// The launch's settler of a chain held under `respinsRound`: -1 for a text that does not read.
std::int64_t settleHeldRespins(std::string_view text, engine::Random& random);

} // namespace reels3::super_combo_respin
