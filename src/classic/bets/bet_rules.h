#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace classic {

// The bet ladder is the list of bets per line the player's level unlocks, ascending and never empty;
// a step is an index into it. The total bet of a spin is lines times the bet per line.

struct BetChoice {
    int lines = 0;
    int step = 0;
};

// Bet max: all lines at the highest step the coins cover; when not even the first step fits, as many
// lines of the first step as the coins cover (which can be none).
BetChoice betMaxChoice(const std::vector<std::int64_t>& ladder, int maxLines, std::int64_t coins);

// The start step: the lowest whose total reaches the lobby's bet target, else the top one.
int startBetStep(const std::vector<std::int64_t>& ladder, int lines, std::int64_t betTarget);

// Whether the next step may be chosen: it exists and its total stays strictly below the coins.
bool canRaiseBet(const std::vector<std::int64_t>& ladder, int step, int lines, std::int64_t coins);

// During auto spin with too few coins: the highest step from the current one down whose total the
// coins cover, or nothing.
std::optional<int> affordableStepWhenAuto(const std::vector<std::int64_t>& ladder, int step, int lines,
                                          std::int64_t coins);

// The total bet as the machine shows it: plain digits below a million ("999999"), else whole millions
// and "M".
std::string totalBetText(std::int64_t total);

} // namespace classic
