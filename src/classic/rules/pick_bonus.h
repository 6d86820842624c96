#pragma once

#include "classic/config/symbol_tables.h"
#include "engine/core/random.h"

#include <cstdint>
#include <vector>

namespace classic {

// The pirate machine's pick bonus as rules: how its chests are filled, what a chest holds and what the
// picks pay. The bonus screen and the odds tools both call these.

// The chests of the bonus screen.
inline constexpr int pirateChestCount = 8;

// What the chests of one bonus can hold, from the treasure record of the set being played.
struct PickBonusLayout {
    // Picks allowed, 1 to the number of chests.
    int picks = 3;
    // One entry per chest: 0 holds coins, 1 a multiplier.
    std::vector<int> rewards;
    // The coin range in multiples of the total bet.
    float minMul = 0.65f;
    float maxMul = 2.35f;
    std::vector<float> multipliers{1.5f, 2, 3};
};

// The layout of a bonus with `chests` chests. With a treasure record: its coin entries then its
// multiplier entries, shuffled, and its picks and ranges. A chest without an entry, or a multiplier
// chest when the record lists no multiplier values, holds coins; the picks are kept within 1 and the
// number of chests. Without a record (`bonus` null) the screen's own values stay: `fallback`.
PickBonusLayout pickBonusLayout(const pirateTreasureBonus* bonus, int chests, const PickBonusLayout& fallback,
                                engine::Random& random);

// The scale of every coin amount by bonus level (0 to 2 for three, four and five scatters).
float pickRewardScale(int bonusLevel);

// What one chest holds: a multiplier drawn from the layout's values, or a coin amount drawn uniformly
// between the range's ends times the total bet, scaled, in single precision.
float drawChestReward(const PickBonusLayout& layout, bool multiplier, std::int64_t totalBet, float scale,
                      engine::Random& random);

// The coins a coin chest adds: its amount truncated toward zero.
std::int64_t chestCoins(float reward);

// The payout of the coins found times the product of the multipliers found, the product taken in
// single precision and truncated toward zero, in 64 bits.
std::int64_t pickBonusPayout(std::int64_t coins, float multiple);

// A bonus whose chests are filled: what each holds and the chests opened so far.
struct PickBoard {
    // Picks allowed.
    int picks = 0;
    // One entry per chest, as the layout's `rewards`: 0 holds coins, 1 a multiplier.
    std::vector<int> kinds;
    // One entry per chest: its coin amount or its multiplier.
    std::vector<float> rewards;
    // The chests opened, in the order they were opened.
    std::vector<int> opened;

    bool operator==(const PickBoard&) const = default;
};

// Makes the picks left at random among the chests not opened, as a player who cannot see through the
// covers makes them, and returns the payout of every pick: the coins found times the multipliers
// found, multiplied in the order the chests were opened, as the screen multiplies them. The board
// holds as many kinds as rewards, and its opened chests are distinct chests of the board.
std::int64_t finishPickBonus(PickBoard board, engine::Random& random);

// One bonus played with random picks, as a player who cannot see through the covers plays it.
std::int64_t playPickBonus(const pirateTreasureBonus* bonus, std::int64_t totalBet, int bonusLevel,
                           engine::Random& random);

// The mean payout of a bonus in total bets, before truncation: every set of picks is equally likely,
// the coin amounts are uniform and the multipliers equally likely.
double meanPickBonusWin(const pirateTreasureBonus& bonus, int bonusLevel);

} // namespace classic
