#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// SuperComboRespin's rules: the respin stop weights, when a respin chain goes on, what a respin at a
// multiplier pays, and what a chain is worth. The machine and the odds sheet both call these.
namespace reels3::super_combo_respin {

inline constexpr const char* sceneName = "SuperComboRespin";
// A respin's multiplied extra in the coins' records: owed from its count-up until it is credited.
inline constexpr const char* extraMoneyRound = "SuperComboRespin.ExtraMoney";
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

} // namespace reels3::super_combo_respin
