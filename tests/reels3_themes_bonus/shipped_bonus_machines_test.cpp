#include "shipped_machine_odds.h"

#include "reels3/machine_odds.h"
#include "reels3_themes_bonus/america_flag/america_flag_stacks.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

#include <gtest/gtest.h>

namespace reels3 {
namespace {

nlohmann::json shippedFile(const std::string& scene) {
    return testsupport::shippedMachineFile(scene);
}

// Each set within half a point of its target, scored on the windows the stacked reels show, winning
// on 12 to 35 % of spins.
TEST(ShippedBonusMachines, AmericaFlagSetsAreOnTarget) {
    auto config = readMachineConfig(shippedFile("AmericaFlag"), true);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config, StripShape::StackedRuns));
    ASSERT_EQ(config->symbols.size(), 10u);
    const ReelWindowRule stacked = [ghost = config->ghostIdx](const std::vector<int>& strip, int stop) {
        return america_flag::stackedWindowAt(strip, stop, ghost);
    };
    testsupport::expectSetsOnTarget(*config, {}, false, stacked);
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
    testsupport::expectSetsOnTarget(
        *config, [&](int set) { return triple_double_heart::freeSpinOdds(*config, *tables, set, 3000); });
}

} // namespace
} // namespace reels3
