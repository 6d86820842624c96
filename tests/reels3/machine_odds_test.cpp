#include "reels3/machine_odds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reels3 {
namespace {

// Each reel rests on A (id 1) or on a ghost half the time; three centre A pay 10 total bets.
MachineConfig coinFlipMachine() {
    MachineConfig config;
    config.symbols = {{0, "normal", 1, {"ghost"}}, {1, "normal", 1, {"seven"}}};
    config.paylines = {{1, 1, 1}};
    config.payways = {{1, 1, 1}};
    config.paybacks = {10};
    config.payways_multiply_wild_multiplier = {false};
    const std::vector<int> strip{1, 0, 1, 0};
    config.allWheels = {WheelData{{strip, strip, strip}}};
    config.allMaps = {MapData{1, {{1, 1, 1, 1}, {1, 1, 1, 1}, {3, 1, 3, 1}}}};
    config.windowWidth = config.windowHeight = 3;
    return config;
}

TEST(MachineOdds, EveryWeightedStopIsCounted) {
    FeatureOdds feature;
    // A "feature" on every window with A in the centre of the last reel, worth one total bet.
    feature.triggers = [](const std::vector<std::vector<int>>& window) { return window[2][1] == 1; };
    feature.meanWin = [](const std::vector<std::vector<int>>&) { return 1.0; };
    const auto odds = enumerateSet(coinFlipMachine(), 0, 30, feature);
    EXPECT_EQ(odds.combinations, 4u * 4u * 8u);
    // The last reel shows A in its centre 6 times in 8.
    const double line = 0.25 * 0.75;
    EXPECT_DOUBLE_EQ(odds.hitRate, line);
    EXPECT_DOUBLE_EQ(odds.baseReturn, 10 * line);
    EXPECT_DOUBLE_EQ(odds.featureRate, 0.75);
    EXPECT_DOUBLE_EQ(odds.featureReturn, 0.75);
    EXPECT_DOUBLE_EQ(odds.topWin, 10);
    const double mean = 10 * line + 0.75;
    const double squares = line * 11 * 11 + (0.75 - line) * 1;
    EXPECT_NEAR(odds.standardDeviation, std::sqrt(squares - mean * mean), 1e-9);
}

} // namespace
} // namespace reels3
