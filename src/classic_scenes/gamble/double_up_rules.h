#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace classic {

// The rules of the double-up gamble: a six-sided die, two fair games.
//
// High or low (game 0) pays twice the stake when the guess (0 low: faces 1 to 3, 1 high: faces 4 to 6)
// names the face's half; the exact face (game 1) pays six times when the guess is the face. Anything
// else loses the stake.
enum DoubleUpGame { HighOrLow = 0, ExactFace = 1 };

inline constexpr int dieFaces = 6;

// The factor a roll applies to the stake: 2, 6 or 0; none for a game that does not exist.
std::optional<int> doubleUpFactor(int game, int guess, int face);

// The numbers a display counting from `shown` to `target` shows frame by frame: fifteen equal steps
// truncated toward zero, then the rest in one more frame when there is any, ending exactly on the target.
std::vector<std::int64_t> countSteps(std::int64_t shown, std::int64_t target);

} // namespace classic
