/*
 * Pure arithmetic on the bet ladder, with no state of its own: callers pass ladder, lines and
 * coins and apply the result themselves. Totals are computed in 64 bits because the ladder's
 * entries are.
 */
#include "classic/bets/bet_rules.h"

#include <fmt/format.h>

namespace classic {

namespace {

constexpr std::int64_t million = 1'000'000;

int topStep(const std::vector<std::int64_t>& ladder) {
    return static_cast<int>(ladder.size()) - 1;
}

std::int64_t betAt(const std::vector<std::int64_t>& ladder, int step) {
    return ladder[static_cast<std::size_t>(step)];
}

} // namespace

// Searches from the top, so the first fit is the highest. If 20 lines at a first step of 100 meet
// 750 coins, the lines drop to 7.
BetChoice betMaxChoice(const std::vector<std::int64_t>& ladder, int maxLines, std::int64_t coins) {
    for (int step = topStep(ladder); step >= 0; --step)
        if (maxLines * betAt(ladder, step) <= coins) return {maxLines, step};
    int lines = maxLines;
    while (lines > 0 && lines * betAt(ladder, 0) > coins)
        --lines;
    return {lines, 0};
}

int startBetStep(const std::vector<std::int64_t>& ladder, int lines, std::int64_t betTarget) {
    for (int step = 0; step <= topStep(ladder); ++step)
        if (lines * betAt(ladder, step) >= betTarget) return step;
    return topStep(ladder);
}

// The bound is strict: a next total of 10000 needs 10001 coins, while betMaxChoice accepts an
// exact match.
bool canRaiseBet(const std::vector<std::int64_t>& ladder, int step, int lines, std::int64_t coins) {
    return step < topStep(ladder) && lines * betAt(ladder, step + 1) < coins;
}

std::optional<int> affordableStepWhenAuto(const std::vector<std::int64_t>& ladder, int step, int lines,
                                          std::int64_t coins) {
    for (int candidate = std::min(step, topStep(ladder)); candidate >= 0; --candidate)
        if (lines * betAt(ladder, candidate) <= coins) return candidate;
    return std::nullopt;
}

// Division truncates, so 1999999 shows as "1M".
std::string totalBetText(std::int64_t total) {
    if (total < million) return fmt::format("{}", total);
    return fmt::format("{}{}", total / million, "M");
}

} // namespace classic
