#include "classic/rules/pick_bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace classic {
namespace {

pirateTreasureBonus record(int coins, int multipliers, int picks, std::vector<float> values = {1.5f, 2, 3}) {
    pirateTreasureBonus bonus;
    bonus.candidate_coin_number = coins;
    bonus.candidate_multiplier_number = multipliers;
    bonus.select_item_number = picks;
    bonus.coinRange = {12, 4};
    bonus.candidate_multipliers = std::move(values);
    return bonus;
}

TEST(PickBonus, TheChestsHoldTheRecordsEntriesWithinTheLimitsOfTheScreen) {
    struct Case {
        const char* what;
        pirateTreasureBonus bonus;
        int picks;
        int multiplierChests;
    };
    const Case cases[] = {
        {"as shipped", record(5, 3, 3), 3, 3},
        {"no picks", record(5, 3, 0), 1, 3},
        {"more picks than chests", record(5, 3, 20), pirateChestCount, 3},
        {"too few entries: the rest hold coins", record(2, 1, 3), 3, 1},
        {"no multiplier values: all coins", record(5, 3, 3, {}), 3, 0},
    };
    engine::Random random(3);
    for (const auto& c : cases) {
        const auto layout = pickBonusLayout(&c.bonus, pirateChestCount, {}, random);
        EXPECT_EQ(layout.picks, c.picks) << c.what;
        ASSERT_EQ(layout.rewards.size(), std::size_t(pirateChestCount)) << c.what;
        EXPECT_EQ(std::ranges::count(layout.rewards, 1), c.multiplierChests) << c.what;
        EXPECT_EQ(layout.minMul, 4) << c.what;
        EXPECT_EQ(layout.maxMul, 12) << c.what;
    }
    // Without a record the screen's own values stay, clamped the same way.
    PickBonusLayout own;
    own.picks = 0;
    own.rewards = {1, 1, 0};
    const auto layout = pickBonusLayout(nullptr, pirateChestCount, own, random);
    EXPECT_EQ(layout.picks, 1);
    EXPECT_EQ(layout.rewards, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(PickBonus, ThePayoutIsTheWholeCoinsFoundTimesTheMultipliersInSixtyFourBits) {
    EXPECT_EQ(pickBonusPayout(chestCoins(1200) + chestCoins(800), 2 * 1.5f), 6000);
    // Multipliers alone pay nothing; a coin chest of 99.9 adds 99.
    EXPECT_EQ(pickBonusPayout(0, 3), 0);
    EXPECT_EQ(chestCoins(99.9f), 99);
    // At the top total bet a chest of 12 bets holds 1.2e9: three of them pass 32 bits.
    const std::int64_t chest = chestCoins(12.f * 100'000'000.f);
    EXPECT_EQ(chest, 1'200'000'000);
    EXPECT_EQ(pickBonusPayout(3 * chest, 2), 7'200'000'000);
}

TEST(PickBonus, AChestsCoinsScaleWithTheBonusLevel) {
    PickBonusLayout layout;
    layout.minMul = layout.maxMul = 3;
    engine::Random random(1);
    EXPECT_EQ(drawChestReward(layout, false, 1000, pickRewardScale(0), random), 3000);
    EXPECT_EQ(drawChestReward(layout, false, 1000, pickRewardScale(1), random), 4500);
    EXPECT_EQ(drawChestReward(layout, false, 1000, pickRewardScale(2), random), 6000);
    layout.multipliers = {2};
    EXPECT_EQ(drawChestReward(layout, true, 1000, pickRewardScale(2), random), 2);
}

// A bonus cut part-way is finished on its own board: the chests opened count in the order opened, and
// the picks left are distinct chests among those not opened, every one of them within reach.
TEST(PickBonus, ABoardPartWayThroughCountsItsOpenedChestsAndDrawsOnlyTheRest) {
    // Coins 100 to 600 in chests 0 to 5, multipliers 2 and 1.5 in chests 6 and 7.
    const PickBoard board{3, {0, 0, 0, 0, 0, 0, 1, 1}, {100, 200, 300, 400, 500, 600.9f, 2, 1.5f}, {1, 6}};
    std::set<std::int64_t> reachable;
    for (int chest : {0, 2, 3, 4, 5})
        reachable.insert(pickBonusPayout(200 + chestCoins(board.rewards[std::size_t(chest)]), 2));
    reachable.insert(pickBonusPayout(200, 2 * 1.5f));
    std::set<std::int64_t> paid;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        const auto won = finishPickBonus(board, random);
        EXPECT_TRUE(reachable.contains(won)) << won;
        paid.insert(won);
    }
    EXPECT_EQ(paid, reachable);

    // Every pick made: the board pays what it found and draws nothing.
    engine::Random random(5);
    const auto untouched = random;
    EXPECT_EQ(finishPickBonus({3, board.kinds, board.rewards, {7, 5, 6}}, random), pickBonusPayout(600, 3));
    EXPECT_EQ(random.range(0, 1'000'000), engine::Random(untouched).range(0, 1'000'000));
}

TEST(PickBonus, TheMeanWinAgreesWithBonusesPlayed) {
    for (const auto& bonus : {record(5, 3, 3), record(4, 4, 5), record(2, 1, 3, {2})}) {
        for (int level = 0; level < 3; ++level) {
            engine::Random random(11 + level);
            constexpr int bonuses = 200'000;
            constexpr std::int64_t totalBet = 10'000;
            double sum = 0;
            for (int i = 0; i < bonuses; ++i)
                sum += double(playPickBonus(&bonus, totalBet, level, random)) / double(totalBet);
            EXPECT_NEAR(sum / bonuses, meanPickBonusWin(bonus, level), 0.01 * meanPickBonusWin(bonus, level))
                << bonus.candidate_coin_number << " " << level;
        }
    }
}

} // namespace
} // namespace classic
