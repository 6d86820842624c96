#include "classic/config/symbol_tables_reader.h"
#include "classic/rules/classic_odds.h"
#include "classic/rules/reel_draw.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>

namespace classic {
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

struct Shipped {
    const char* scene;
    WheelKind kind;
    // The share of the return of features the classic rules do not play yet, by their own odds: the
    // pick bonus's mean win times its rate, and the respins measured by playing their rules on the
    // strips. The counted return is the target less this.
    double notCounted;
};

constexpr Shipped shippedMachines[] = {
    {"ocean world", WheelKind::FreeSpinWheel, 0},
    {"magic paradise", WheelKind::FreeSpinWheel, 0},
    {"pirate", WheelKind::PirateSpinWheel, 0.3038},
    {"gems world", WheelKind::FreeSpinWheel, 0},
    {"dragon legend", WheelKind::FreeSpinWheel, 0},
    {"luxurious life", WheelKind::FreeSpinWheel, 0},
    {"PartyofFruits", WheelKind::FreeSpinWheel, 0},
    {"leprechaun", WheelKind::WildStreakReSpinWheel, 0.1873},
    {"luckyandwinnie", WheelKind::ReSpinWheel, 0.0221},
};

// Every machine ships a usual, a tight and a generous set, each within half a point of 95, 92 and
// 98 %, winning on 25 to 45 % of spins with its bonus every 60 to 200 spins; and the rounds the machine
// plays agree with the computed return.
TEST(ShippedClassicMachines, EverySetIsPlayableAndOnTarget) {
    const double targets[] = {0.95, 0.92, 0.98};
    for (const auto& machine : shippedMachines) {
        SCOPED_TRACE(machine.scene);
        auto tables = readSymbolTables(shippedFile(machine.scene), machine.scene);
        ASSERT_TRUE(tables) << tables.error();
        EXPECT_EQ(tables->Symbols.size(), 12u);
        EXPECT_TRUE(tables->Symbols[0].isWild());
        EXPECT_EQ(tables->scatterSymbolsList, std::vector<int>{9});
        ASSERT_EQ(tables->allWheels.size(), 3u);
        for (int set = 0; set < 3; ++set) {
            SCOPED_TRACE(set);
            const auto& strips = tables->allWheels[static_cast<std::size_t>(set)];
            EXPECT_EQ(strips.kind, machine.kind);
            ASSERT_TRUE(checkChosenSet(*tables, strips)) << checkChosenSet(*tables, strips).error();
            const auto exact = exactSetOdds(*tables, strips);
            EXPECT_NEAR(exact.totalReturn() + machine.notCounted, targets[set], 0.005);
            EXPECT_GE(exact.featureRate, 1.0 / 200);
            EXPECT_LE(exact.featureRate, 1.0 / 60);

            const auto played = simulateSet(*tables, strips, 20000, 11 + set);
            EXPECT_GE(played.hitRate, 0.25);
            EXPECT_LE(played.hitRate, 0.45);
            EXPECT_NEAR(played.meanReturn, exact.totalReturn(), 2.5 * played.margin());
        }
    }
}

// What the pick bonus and the respin machines' rules rely on. The pirate machine never shows more
// than one scatter on a reel, so never more than five in view. The wild-streak machine stacks three
// wilds on its last reel, has scatters on reels 0, 2 and 4 only, none on its wild-streak strips and no
// wild on the first reel in free spins; the other keeps wilds off the first reel and scatters off its
// respin strips.
TEST(ShippedClassicMachines, TheFeatureMachinesStripsKeepTheirRulesLimits) {
    auto count = [](const std::vector<int>& strip, int id) { return std::ranges::count(strip, id); };
    auto pirate = readSymbolTables(shippedFile("pirate"), "pirate");
    ASSERT_TRUE(pirate) << pirate.error();
    for (const auto& set : pirate->allWheels)
        for (const auto& strip : set.baseWheel)
            for (int stop = 0; stop < static_cast<int>(strip.size()); ++stop)
                EXPECT_LE(std::ranges::count(reelWindow(strip, stop, 3), 9), 1);
    auto leprechaun = readSymbolTables(shippedFile("leprechaun"), "leprechaun");
    ASSERT_TRUE(leprechaun) << leprechaun.error();
    for (const auto& set : leprechaun->allWheels) {
        const auto& last = set.baseWheel[4];
        int stacked = 0;
        for (std::size_t i = 0; i < last.size(); ++i)
            if (last[i] == 0 && last[(i + 1) % last.size()] == 0 && last[(i + 2) % last.size()] == 0)
                ++stacked;
        EXPECT_GE(stacked, 1);
        for (int reel : {1, 3}) {
            EXPECT_EQ(count(set.baseWheel[reel], 9), 0);
            EXPECT_EQ(count(set.freeWheel[reel], 9), 0);
        }
        for (int reel = 0; reel < reelCount; ++reel)
            EXPECT_EQ(count(set.wildStreakWheel[reel], 9), 0);
        EXPECT_EQ(count(set.freeWheel[0], 0), 0);
        EXPECT_EQ(count(set.respinWheel[0], 0), 0);
    }
    auto lucky = readSymbolTables(shippedFile("luckyandwinnie"), "luckyandwinnie");
    ASSERT_TRUE(lucky) << lucky.error();
    for (const auto& set : lucky->allWheels) {
        for (const auto* strips : {&set.baseWheel, &set.freeWheel, &set.respinWheel})
            EXPECT_EQ(count((*strips)[0], 0), 0);
        for (int reel = 0; reel < reelCount; ++reel)
            EXPECT_EQ(count(set.respinWheel[reel], 9), 0);
    }
}

} // namespace
} // namespace classic
