/*
 * Fills the chests of a pick bonus, opens some at random and pays the coins times the multipliers;
 * a closed sum gives the mean of the same game without drawing. `playPickBonus` runs the whole
 * path: layout, one reward per chest, then `finishPickBonus`, which can also take over a board
 * with chests already opened. The random draws come in a fixed order (layout, rewards by chest,
 * picks), so reordering them changes what a given random sequence produces.
 */
#include "classic/rules/pick_bonus.h"

#include "engine/core/wide_amounts.h"
#include "toolkit/util/array_tool.h"

#include <algorithm>
#include <cmath>

namespace classic {

namespace {

// Builds the binomial coefficient factor by factor, each step giving a smaller coefficient:
// `choose(8, 3)` goes 6, 6 * 7 / 2 = 21, 21 * 8 / 3 = 56.
double choose(int n, int k) {
    // The 0 lets `hypergeometric` drop impossible hit counts without checks of its own.
    if (k < 0 || k > n) return 0;
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * double(n - k + i) / double(i);
    return result;
}

// The chance that `drawn` of `total` things, `marked` of them marked, hold exactly `hits` marked ones.
double hypergeometric(int total, int marked, int drawn, int hits) {
    const double all = choose(total, drawn);
    return all > 0 ? choose(marked, hits) * choose(total - marked, drawn - hits) / all : 0;
}

} // namespace

PickBonusLayout pickBonusLayout(const pirateTreasureBonus* bonus, int chests, const PickBonusLayout& fallback,
                                engine::Random& random) {
    PickBonusLayout layout = fallback;
    if (bonus) {
        layout.picks = bonus->select_item_number;
        layout.rewards.assign(std::size_t(std::max(bonus->candidate_coin_number, 0)), 0);
        layout.rewards.insert(layout.rewards.end(),
                              std::size_t(std::max(bonus->candidate_multiplier_number, 0)), 1);
        toolkit::ArrayTool::RandomArray(layout.rewards, random);
        layout.minMul = bonus->coinRange.min;
        layout.maxMul = bonus->coinRange.max;
        layout.multipliers = bonus->candidate_multipliers;
    }
    // The inner max keeps the upper bound at 1 or more, since `std::clamp` needs its bounds in
    // order.
    layout.picks = std::clamp(layout.picks, 1, std::max(chests, 1));
    // Must follow the shuffle: with 10 entries for 8 chests the cut then drops two random ones.
    // With fewer entries, the added coin chests sit at the end.
    layout.rewards.resize(std::size_t(std::max(chests, 0)), 0);
    if (layout.multipliers.empty()) std::ranges::fill(layout.rewards, 0);
    return layout;
}

float pickRewardScale(int bonusLevel) {
    // Levels 0, 1 and 2 give 1, 1.5 and 2; other levels count as the nearest of these.
    return float(std::clamp(bonusLevel, 0, 2) + 2) * 0.5f;
}

float drawChestReward(const PickBonusLayout& layout, bool multiplier, std::int64_t totalBet, float scale,
                      engine::Random& random) {
    // A multiplier is returned as listed: neither the bet nor the scale applies to it.
    if (multiplier && !layout.multipliers.empty())
        return layout.multipliers[std::size_t(random.range(0, int(layout.multipliers.size())))];
    const float bet = float(totalBet);
    return random.rangeFloat(layout.minMul * bet, layout.maxMul * bet) * scale;
}

std::int64_t chestCoins(float reward) {
    return engine::truncatedInt64(double(reward));
}

std::int64_t pickBonusPayout(std::int64_t coins, float multiple) {
    return engine::truncatedInt64(double(float(coins) * multiple));
}

std::int64_t finishPickBonus(PickBoard board, engine::Random& random) {
    const auto chests = std::min(board.kinds.size(), board.rewards.size());
    std::vector<bool> open(chests, false);
    for (int chest : board.opened)
        open[std::size_t(chest)] = true;
    std::vector<int> closed;
    for (std::size_t chest = 0; chest < chests; ++chest)
        if (!open[chest]) closed.push_back(int(chest));
    // Negative when more chests are open than picks allowed; the loop then draws nothing.
    const int left = std::min(board.picks - int(board.opened.size()), int(closed.size()));
    for (int pick = 0; pick < left; ++pick) {
        // The picks are distinct chests drawn at random.
        const int at = random.range(pick, int(closed.size()));
        // Moves the drawn chest in front of the range the next pick draws from, so it cannot come
        // up twice.
        std::swap(closed[std::size_t(pick)], closed[std::size_t(at)]);
        board.opened.push_back(closed[std::size_t(pick)]);
    }
    // Each coin chest is truncated before adding, and the product once more: chests of 10.7 and
    // 5.6 with a 1.5 multiplier pay (10 + 5) * 1.5 = 22.5, so 22.
    std::int64_t coins = 0;
    float multiple = 1;
    for (int chest : board.opened) {
        const auto at = std::size_t(chest);
        if (board.kinds[at] == 1)
            multiple *= board.rewards[at];
        else
            coins = engine::saturatingAdd(coins, chestCoins(board.rewards[at]));
    }
    return pickBonusPayout(coins, multiple);
}

std::int64_t playPickBonus(const pirateTreasureBonus* bonus, std::int64_t totalBet, int bonusLevel,
                           engine::Random& random) {
    // Without a record the default layout applies: 3 picks and, as it lists no rewards, eight coin
    // chests.
    const auto layout = pickBonusLayout(bonus, pirateChestCount, {}, random);
    const float scale = pickRewardScale(bonusLevel);
    // The layout's `rewards` are kinds, so they become the board's `kinds`; the board's own
    // `rewards` receive the amounts below.
    PickBoard board{layout.picks, layout.rewards, {}, {}};
    for (int reward : layout.rewards)
        board.rewards.push_back(drawChestReward(layout, reward == 1, totalBet, scale, random));
    return finishPickBonus(std::move(board), random);
}

// Sums over the number of multiplier chests on the board and of coin chests among the picks. Coins
// and multipliers are drawn independently, so their means can simply be multiplied.
double meanPickBonusWin(const pirateTreasureBonus& bonus, int bonusLevel) {
    const int chests = pirateChestCount;
    const int picks = std::clamp(bonus.select_item_number, 1, chests);
    const int coinEntries = std::max(bonus.candidate_coin_number, 0);
    const int multiplierEntries =
        bonus.candidate_multipliers.empty() ? 0 : std::max(bonus.candidate_multiplier_number, 0);
    const double meanCoin =
        (double(bonus.coinRange.min) + double(bonus.coinRange.max)) / 2 * double(pickRewardScale(bonusLevel));
    double meanMultiplier = 0;
    for (float m : bonus.candidate_multipliers)
        meanMultiplier += double(m);
    if (!bonus.candidate_multipliers.empty()) meanMultiplier /= double(bonus.candidate_multipliers.size());

    // With more entries than chests, the chests take a random share of them; with fewer, the rest hold coins.
    const int entries = coinEntries + multiplierEntries;
    double mean = 0;
    for (int multiplierChests = 0; multiplierChests <= chests; ++multiplierChests) {
        const double layoutShare = entries > chests
                                       ? hypergeometric(entries, multiplierEntries, chests, multiplierChests)
                                       : double(multiplierChests == std::min(multiplierEntries, chests));
        if (layoutShare <= 0) continue;
        // With 2 multiplier chests and 3 picks, two coin picks have the chance 15 * 2 / 56 and add
        // that times 2 * `meanCoin` * `meanMultiplier`. Without multipliers the mean is 0, but
        // `pow(0, 0)` is 1, so the all-coin term still counts.
        for (int coinPicks = 0; coinPicks <= picks; ++coinPicks)
            mean += layoutShare * hypergeometric(chests, chests - multiplierChests, picks, coinPicks) *
                    double(coinPicks) * meanCoin * std::pow(meanMultiplier, picks - coinPicks);
    }
    return mean;
}

} // namespace classic
