// LuckyWild's rules: which reels a win holds, how many then spin, which files can be played without
// endless chains, what a chain is worth, and the shipped file's odds.
#include "reels3_themes_respin/lucky_wild/lucky_wild_rules.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include "reels3_themes_respin/shipped_file.h"

#include <gtest/gtest.h>

namespace reels3::lucky_wild {
namespace {

// Ids: 0 ghost, 1 pure wild, 2 seven, 3 a wild of another category, 4 bar.
std::vector<SymbolEntity> symbols() {
    return {{0, "normal", 1, {"ghost"}},
            {1, "wild", 1, {"wild"}},
            {2, "normal", 1, {"seven"}},
            {3, "wild", 1, {"wild", "lucky"}},
            {4, "normal", 1, {"bar"}}};
}

std::vector<std::vector<int>> centres(int a, int b, int c) {
    return {{0, a, 0}, {0, b, 0}, {0, c, 0}};
}

TEST(LuckyWildRules, AWinHoldsTheReelsWithOneOrTwoCentrePureWilds) {
    struct Case {
        std::vector<std::vector<int>> window;
        std::int64_t win;
        SpinTags tags;
    };
    const auto table = symbols();
    for (const auto& c : std::vector<Case>{{centres(1, 2, 2), 700, {0, 1, 1}},
                                           {centres(2, 1, 1), 700, {1, 0, 0}},
                                           {centres(1, 1, 1), 2000, allSpin},
                                           {centres(1, 2, 4), 0, allSpin},
                                           {centres(2, 2, 2), 700, allSpin},
                                           // A wild with another category does not hold.
                                           {centres(3, 2, 2), 700, allSpin},
                                           // Wilds off the centre row do not hold either.
                                           {{{1, 2, 0}, {0, 2, 1}, {0, 2, 0}}, 700, allSpin}}) {
        EXPECT_EQ(heldReelsFor(table, c.window, c.win), c.tags);
    }
    EXPECT_EQ(spinningReels({0, 1, 1}), 2);
    EXPECT_EQ(spinningReels({1, 0, 0}), 1);
    EXPECT_EQ(spinningReels(allSpin), 3);
    // Tags that would hold every reel spin them all.
    EXPECT_EQ(spinningReels({0, 0, 0}), 3);
}

MachineConfig machine(std::vector<std::vector<int>> payways, std::vector<int> ghostWeights) {
    MachineConfig config;
    config.symbols = symbols();
    config.paylines = {{1, 1, 1}};
    config.payways = std::move(payways);
    config.paybacks.assign(config.payways.size(), 7);
    config.payways_multiply_wild_multiplier.assign(config.payways.size(), false);
    config.windowWidth = config.windowHeight = 3;
    WheelData strips;
    MapData weights;
    for (int reel = 0; reel < 3; ++reel) {
        strips.base_wheel.push_back({1, 0, 2, 0});
        weights.base_map.push_back(
            {reel == 2 ? 1 : 0, ghostWeights[std::size_t(reel)], reel == 2 ? 0 : 3, 0});
    }
    config.allWheels = {strips};
    config.allMaps = {weights};
    return config;
}

TEST(LuckyWildRules, OnlyFilesWhoseChainsCanEndArePlayable) {
    EXPECT_TRUE(checkThemeRules(machine({{2, 2, 2}, {1, 1, 1}}, {1, 1, 1})));
    // Two held wilds would meet these on their own, whatever the third reel shows.
    EXPECT_FALSE(checkThemeRules(machine({{2, 2, 2}, {1, 1}}, {1, 1, 1})));
    EXPECT_FALSE(checkThemeRules(machine({{2, 2, 2}, {1}}, {1, 1, 1})));
    EXPECT_FALSE(checkThemeRules(machine({{2, 2, 2}, {1, 3}}, {1, 1, 1})));
    // A reel that can never stop on a ghost could keep a chain winning for ever.
    EXPECT_FALSE(checkThemeRules(machine({{2, 2, 2}}, {1, 0, 1})));
}

TEST(LuckyWildRules, AChainIsWorthItsRespinsUntilOneLoses) {
    // Reel 2 holds its wild; reels 0 and 1 show a seven three times in four, so a respin wins 7
    // bets with 9/16 and then respins again: worth 7 (9/16) / (7/16) = 9 bets.
    const auto config = machine({{2, 2, 2}}, {1, 1, 1});
    auto odds = wildRespinOdds(config, 0, 3000);
    const std::vector<std::vector<int>> held{{0, 2, 0}, {0, 2, 0}, {0, 1, 0}};
    EXPECT_TRUE(odds.triggers(held));
    EXPECT_NEAR(odds.meanWin(held), 9, 1e-9);
    EXPECT_FALSE(odds.triggers(centres(0, 2, 1)));
    const auto set = enumerateSet(config, 0, 3000, odds);
    // Reel 2 stops on its wild half the time, and then the sevens win 9 times in 16.
    EXPECT_NEAR(set.featureRate, 9.0 / 32, 1e-12);
    EXPECT_NEAR(set.featureReturn, 9.0 / 32 * 9, 1e-9);
    // The chain wins 7 bets a number of times K with P(K = k) = q^k (1 - q), q = 9/16: its mean
    // square is 49 q (1 + q) / (1 - q)^2 = 225, and that spread about its mean 9 (a variance of 144)
    // counts in the set's standard deviation on the spins that start it.
    EXPECT_NEAR(odds.meanSquareWin(held), 225, 1e-9);
    auto atItsMean = odds;
    atItsMean.meanSquareWin = nullptr;
    const auto plain = enumerateSet(config, 0, 3000, atItsMean);
    EXPECT_NEAR(set.standardDeviation * set.standardDeviation -
                    plain.standardDeviation * plain.standardDeviation,
                9.0 / 32 * 144, 1e-6);
}

// Each set on target with its respins, winning on 12 to 35 % of spins, a chain every 8 to 40.
TEST(LuckyWildRules, TheShippedSetsAreOnTargetWithTheirRespins) {
    constexpr double targets[] = {0.95, 0.92, 0.98};
    auto config = readMachineConfig(testsupport::shippedMachineFile(sceneName));
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config));
    ASSERT_TRUE(checkThemeRules(*config));
    ASSERT_EQ(config->setCount(), 3);
    ASSERT_EQ(config->paylines, (std::vector<std::vector<int>>{{1, 1, 1}}));
    for (int set = 0; set < 3; ++set) {
        const auto odds = enumerateSet(*config, set, 3000, wildRespinOdds(*config, set, 3000));
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 40) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 8) << set;
    }
}

} // namespace
} // namespace reels3::lucky_wild
