#pragma once

#include "engine/core/random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace classic {

// The rules of the scene pick games: their value tables, what a pick adds and what a game pays.
// Values are multiples of the bet per line: 0 is a stop pick and `doublePick` a "Double" pick.
inline constexpr int doublePick = 1024;

// The three pick games.
enum class PickGame { Bonus3, Bonus5, Bonus6 };

// Stop picks that end the game.
int stopTargetOf(PickGame game);
// What the game pays when nothing was collected.
int fallbackOf(PickGame game);
// The game's values, shuffled as the screen deals them (`ArrayTool::RandomArray`): one of the three
// tables chosen uniformly for Bonus3, the table with its first (level + 1) entries made "Double"
// picks for Bonus5, the first table for Bonus6.
std::vector<int> dealPickValues(PickGame game, int bonusLevel, engine::Random& random);

// The collected value after a pick that is not a stop: a "Double" pick doubles it once a stop pick was
// found and adds 50 before; any other value adds itself.
int collectedAfterPick(int winCount, int reward, int lostCount);

// What a finished game pays: the bet per line times the collected value, or the fallback when nothing
// was collected, in 64 bits.
std::int64_t pickGamePayout(PickGame game, int winCount, std::int64_t betPerLine);

// The free-spin choice: the line multipliers of 10, 7 or 5 free spins (empty for another count).
std::vector<int> freeSpinRatesFor(int times);

} // namespace classic
