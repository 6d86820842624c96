#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <vector>

// MerryChirsmas's rules: which symbols it draws, the gifts its symbols carry, when the collector
// starts the gift-box wheel and what that pays. The machine and the odds sheet both call these.
namespace reels3::merry_chirsmas {

inline constexpr const char* sceneName = "MerryChirsmas";
// The gift-box wheel's win in the coins' records: owed from the wheel's spin until it is credited.
inline constexpr const char* bonusGameRound = "MerryChirsmas.BonusGame";
// The wheel's art has eight segments, 45 degrees apart.
inline constexpr int wheelSegments = 8;
inline constexpr float segmentDegrees = 45;
// Eleven turns clockwise before the wheel settles.
inline constexpr float wheelTurnDegrees = 3960;
// A box multiplier is shown with one digit sprite.
inline constexpr int maxBoxMultiplier = 9;
// The collector's bar fills by one eighth per gift.
inline constexpr float fillPerGift = 0.125f;

// The bonus keys of the file: one entry per reel set for every table, and the trigger number.
struct ChristmasBonusTables {
    std::vector<std::vector<int>> wheelMultiplier;
    std::vector<std::vector<int>> wheelProbability;
    std::vector<std::vector<int>> boxMultiplier;
    std::vector<std::vector<int>> boxProbability;
    // r per set: a symbol entering a tile carries a gift with chance 1 / r (always when r <= 1).
    std::vector<int> giftReciprocal;
    int giftsToTrigger = 0;
};

// Reads and checks the bonus keys: one table per set, eight wheel segments with a weight each (the
// same multipliers in every set, since the wheel's art shows them), box
// multipliers 0 to 9 with a weight each, non-negative weights with a positive total, a positive
// trigger number (0 would start the bonus without end).
engine::Result<ChristmasBonusTables> readChristmasBonus(const nlohmann::json& root, int setCount);

// Type "wild" with exactly the one category "wild": the Santa symbol.
bool symbolIsWild(const SymbolEntity& symbol);
// Every symbol on the strips is a wild, a bar or a seven (the tiles have no picture for others).
engine::Result<void> checkDrawnSymbols(const MachineConfig& config);

// The chance that a symbol fed into a tile carries a gift.
double giftChance(int reciprocal);
// Whether a new symbol carries a gift: a uniform integer in [0, r) is 0.
bool drawsGift(int reciprocal, engine::Random& random);
// The mean number of centre gifts of a window: each reel resting on a real symbol in the centre has
// one with the gift chance.
double meanCentreGifts(const std::vector<std::vector<int>>& window, int ghostIdx, int reciprocal);

// Gifts collected at one bet after a flight lands, and the count left after the bonus game.
int remainderAfterBonus(int collected, int giftsToTrigger);
// The bar's fill for a count.
float fillFor(int count, int giftsToTrigger);

// The bonus win: total bet x box multiplier x wheel multiplier.
std::int64_t bonusWin(std::int64_t totalBet, int boxMultiplier, int wheelMultiplier);
// The mean bonus in total bets for a set: mean box multiplier times mean wheel multiplier.
double meanBonusMultiplier(const ChristmasBonusTables& tables, int set);
// The celebration's level for the spin's win plus the bonus: 2 from 40 bets, 1 from 20, else 0.
int bonusLevel(std::int64_t win, std::int64_t totalBet);
// The wheel's end angle (z, degrees) for segment k: eleven turns clockwise ending at 45 (k - 1).
float wheelEndAngle(int segment);

// The gift collector as the odds see it, for set `set` of a file: each window starts a bonus its
// mean centre gifts over the trigger number of times, each worth `meanBonusMultiplier` total bets.
engine::Result<FeatureOdds> collectorOdds(const nlohmann::json& file, const MachineConfig& config, int set);

// The digits of a number, most significant first ({0} for 0).
std::vector<int> digitsOf(std::int64_t number);

} // namespace reels3::merry_chirsmas
