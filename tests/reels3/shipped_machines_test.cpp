#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "reels3/machine_odds.h"

#include <gtest/gtest.h>

namespace reels3 {
namespace {

nlohmann::json shippedFile(const std::string& scene) {
    engine::World world;
    auto& resources = engine::resources(world);
    if (!resources.mount(SLOTS_RESOURCE_DIR)) return nullptr;
    auto text = resources.text("json/" + scene);
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

// Every machine ships a usual, a tight and a generous set, each within half a point of its target,
// and wins on 12 to 35 % of spins.
TEST(ShippedMachines, HotSevenSetsAreOnTarget) {
    auto config = readMachineConfig(shippedFile("HotSeven"));
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config)) << checkMachineConfig(*config).error();
    ASSERT_EQ(config->setCount(), 3);
    const double targets[] = {0.95, 0.92, 0.98};
    for (int set = 0; set < 3; ++set) {
        const auto odds = enumerateSet(*config, set, 3000);
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
    }
}

} // namespace
} // namespace reels3
