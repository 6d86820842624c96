#pragma once

#include "progression/rewards/collect_reward_coins.h"
#include "support/playtest.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Waits up to `seconds` for a coin flight of a level-up view to start and checks that it heads for the
// top bar's coin counter of the scene ("Canvas/TopBar/GameTop/Coins/Image"), with the ripples under its
// "WaveParent": each coin's path ends within a few units of the counter's coin.
inline void expectCoinsFlyToTheCounter(playtest::Driver& driver, const std::string& where,
                                       double seconds = 12) {
    auto counter = driver.world().find("Canvas/TopBar/GameTop/Coins/Image");
    ASSERT_TRUE(counter) << where << ": no coin counter to fly to";
    auto waves = driver.world().find("Canvas/TopBar/GameTop/Coins/WaveParent");
    EXPECT_TRUE(waves) << where;
    for (double t = 0; t < seconds; t += 0.05) {
        for (auto& root : driver.world().allRoots())
            for (auto& group : root->getAllInChildren<progression::CollectRewardCoinsParent>())
                for (auto& coin : group->rewardCoins) {
                    if (!coin || coin->path.empty()) continue;
                    EXPECT_EQ(group->targetTransform.get(), counter.get()) << where;
                    EXPECT_EQ(group->circleWaveParent.get(), waves.get()) << where;
                    EXPECT_LT(glm::distance(coin->end, counter->worldPosition()), 3.f) << where;
                    return;
                }
        driver.wait(0.05);
    }
    ADD_FAILURE() << where << ": no coins flew in " << seconds << " s";
}

} // namespace testsupport
