#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "reels3/machine_odds.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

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

constexpr double targets[] = {0.95, 0.92, 0.98};

// Each set within half a point of its target, scored on the windows the stacked reels show, winning
// on 12 to 35 % of spins.
TEST(ShippedBonusMachines, AmericaFlagSetsAreOnTarget) {
    auto config = readMachineConfig(shippedFile("AmericaFlag"), true);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config, StripShape::StackedRuns));
    ASSERT_EQ(config->setCount(), 3);
    ASSERT_EQ(config->symbols.size(), 10u);
    const ReelWindowRule stacked = [ghost = config->ghostIdx](const std::vector<int>& strip, int stop) {
        return america_flag::stackedWindowAt(strip, stop, ghost);
    };
    for (int set = 0; set < 3; ++set) {
        const auto odds = enumerateSet(*config, set, 3000, {}, stacked);
        EXPECT_NEAR(odds.baseReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
    }
}

// The free spins count towards the return and come every 60 to 200 spins.
TEST(ShippedBonusMachines, TripleDoubleHeartSetsAreOnTargetWithTheirFreeSpins) {
    const auto file = shippedFile("TripleDoubleHeart");
    auto config = readMachineConfig(file);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config));
    ASSERT_TRUE(triple_double_heart::checkThemeSymbols(*config));
    auto tables = triple_double_heart::readFreeSpinTables(file);
    ASSERT_TRUE(tables) << tables.error();
    ASSERT_EQ(config->setCount(), 3);
    for (int set = 0; set < 3; ++set) {
        auto feature = triple_double_heart::freeSpinOdds(*config, *tables, set, 3000);
        ASSERT_TRUE(feature) << feature.error();
        const auto odds = enumerateSet(*config, set, 3000, *feature);
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 200) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 60) << set;
    }
}

} // namespace
} // namespace reels3
