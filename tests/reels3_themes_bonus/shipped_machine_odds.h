#pragma once

// What the odds tests of the shipped bonus machines share: the built-in file of a machine and the
// targets every set must meet.
#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"
#include "support/shipped_machine_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testsupport {

// Sets 0, 1 and 2 return 95, 92 and 98 % within half a point with their feature counted, win on 12
// to 35 % of spins and, with `featureEvery`, start the feature every 60 to 200 spins.
inline void expectSetsOnTarget(const reels3::MachineConfig& config,
                               const std::function<engine::Result<reels3::FeatureOdds>(int set)>& featureOf,
                               bool featureEvery = true, const reels3::ReelWindowRule& windowRule = {}) {
    constexpr double targets[] = {0.95, 0.92, 0.98};
    ASSERT_EQ(config.setCount(), 3);
    for (int set = 0; set < 3; ++set) {
        auto feature =
            featureOf ? featureOf(set) : engine::Result<reels3::FeatureOdds>(reels3::FeatureOdds{});
        ASSERT_TRUE(feature) << feature.error();
        const auto odds = reels3::enumerateSet(config, set, 3000, *feature, windowRule);
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        if (!featureEvery) continue;
        EXPECT_GE(odds.featureRate, 1.0 / 200) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 60) << set;
    }
}

// The same for the machine's built-in file, whose feature `featureOf` reads from the file.
inline void expectShippedSetsOnTarget(
    const std::string& scene,
    const std::function<engine::Result<reels3::FeatureOdds>(const nlohmann::json&,
                                                            const reels3::MachineConfig&, int)>& featureOf) {
    const auto file = shippedMachineFile(scene);
    auto config = reels3::readMachineConfig(file);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(reels3::checkMachineConfig(*config)) << reels3::checkMachineConfig(*config).error();
    expectSetsOnTarget(*config, [&](int set) { return featureOf(file, *config, set); });
}

} // namespace testsupport
