#pragma once

#include "reels3/machine_config.h"
#include "reels3_themes_bonus/weighted_draws.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// HotSeven's rules: what counts as a scatter or a seven, when the lucky wheel starts, what it draws
// and what its win is worth. The machine and the odds sheet both call these.
namespace reels3::hot_seven {

inline constexpr const char* sceneName = "HotSeven";
// Scatters anywhere in the window that start the lucky wheel.
inline constexpr int luckyWheelTrigger = 3;
// The wheel's art has room for this many segments, 18 degrees apart.
inline constexpr int maxWheelSegments = 20;
inline constexpr float segmentDegrees = 18;

// The wheel's segments for every reel set: multiplier and weight of segment i.
struct LuckyWheelTables {
    std::vector<std::vector<int>> multipliers;
    std::vector<std::vector<int>> probabilities;
};

// Reads "luckyWheelMultiplier" and "luckyWheelProbability": one list per reel set, parallel, of at
// most 20 segments; weights non-negative with a positive total; and the same multipliers in every
// set, because the wheel's art shows them.
engine::Result<LuckyWheelTables> readLuckyWheel(const nlohmann::json& root, int setCount);

// Type "scatter" with the one category "scatter".
bool symbolIsScatter(const SymbolEntity& symbol);
// Type "normal" with a "seven" category.
bool symbolIsSeven(const SymbolEntity& symbol);
// Scatters among all cells of the window (by reel, then row).
int scatterCount(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window);

// The wheel's draw and the mean multiplier of a draw, in total bets.
using reels3::drawSegment;
using reels3::meanMultiplier;
// The wheel's celebration level: 2 from 40 bets, 1 from 20, 0 from 10, else -1 (no board).
int luckyWheelLevel(std::int64_t win, std::int64_t totalBet);

// The lucky wheel in the coins' records: held as a feature from the moment it shows until it is
// spun, then owed until its win arrives in the coins.
inline constexpr const char* luckyWheelRound = "HotSeven.LuckyWheel";

// A wheel shown and not yet spun: the total bet it pays in and the segment tables it draws from.
struct HeldLuckyWheel {
    std::int64_t totalBet = 0;
    std::vector<int> multipliers;
    std::vector<int> probabilities;
};
std::string heldLuckyWheelText(const HeldLuckyWheel& wheel);
// Plays a held wheel out as its spin button would: draws the segment (`drawSegment`) and returns
// the segment's multiplier times the total bet; a multiplier of 1 when the weights total nothing,
// as the wheel keeps its own. -1 for a text that does not read as a held wheel.
std::int64_t settleHeldLuckyWheel(std::string_view text, engine::Random& random);

} // namespace reels3::hot_seven
