#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include "reels3/machine_odds.h"
#include "support/shipped_machine_file.h"

#include <gtest/gtest.h>

namespace reels3::hot_seven {
namespace {

nlohmann::json shippedFile() {
    return testsupport::shippedMachineFile("HotSeven");
}

// The shipped file's usual, tight and generous sets are each within half a point of their target
// with the lucky wheel counted, win on 12 to 35 % of spins and bring the wheel every 60 to 200.
TEST(HotSevenOdds, TheShippedSetsAreOnTargetWithTheLuckyWheel) {
    const auto file = shippedFile();
    auto config = readMachineConfig(file);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config)) << checkMachineConfig(*config).error();
    auto wheel = readLuckyWheel(file, config->setCount());
    ASSERT_TRUE(wheel) << wheel.error();
    ASSERT_EQ(config->setCount(), 3);
    const double targets[] = {0.95, 0.92, 0.98};
    for (int set = 0; set < 3; ++set) {
        FeatureOdds feature;
        feature.triggers = [&](const std::vector<std::vector<int>>& window) {
            return scatterCount(config->symbols, window) >= luckyWheelTrigger;
        };
        const double mean =
            meanMultiplier(wheel->multipliers[std::size_t(set)], wheel->probabilities[std::size_t(set)]);
        feature.meanWin = [mean](const std::vector<std::vector<int>>&) { return mean; };
        const auto odds = enumerateSet(*config, set, 3000, feature);
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 200) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 60) << set;
    }
}

} // namespace
} // namespace reels3::hot_seven
