#include "classic/config/symbol_tables_reader.h"
#include "classic/rules/classic_odds.h"
#include "classic/rules/reel_draw.h"
#include "support/long_runs.h"
#include "support/shipped_machine_file.h"

#include <gtest/gtest.h>

#include <string>

namespace classic {
namespace {

struct Shipped {
    const char* scene;
    WheelKind kind;
};

constexpr Shipped shippedMachines[] = {
    {"ocean world", WheelKind::FreeSpinWheel},   {"magic paradise", WheelKind::FreeSpinWheel},
    {"pirate", WheelKind::PirateSpinWheel},      {"gems world", WheelKind::FreeSpinWheel},
    {"dragon legend", WheelKind::FreeSpinWheel}, {"luxurious life", WheelKind::FreeSpinWheel},
    {"PartyofFruits", WheelKind::FreeSpinWheel}, {"leprechaun", WheelKind::WildStreakReSpinWheel},
    {"luckyandwinnie", WheelKind::ReSpinWheel},
};

bool respinMachine(WheelKind kind) {
    return kind == WheelKind::ReSpinWheel || kind == WheelKind::WildStreakReSpinWheel;
}

// Every machine ships a usual, a tight and a generous set, each within half a point of 95, 92 and
// 98 %, winning on 25 to 45 % of spins with its bonus every 60 to 200 spins; and the rounds the machine
// plays agree with the computed return. The respin machines' features are played (`simulateFeatures`)
// and held to the target within half a point and the measure's margin; `par-sheet` plays 40 million
// rounds a set for its figure.
TEST(ShippedClassicMachines, EverySetIsPlayableAndOnTarget) {
    const double targets[] = {0.95, 0.92, 0.98};
    for (const auto& machine : shippedMachines) {
        SCOPED_TRACE(machine.scene);
        auto tables = readSymbolTables(testsupport::shippedMachineFile(machine.scene), machine.scene);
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
            double total = exact.totalReturn();
            double margin = 0;
            if (respinMachine(machine.kind)) {
                const auto features =
                    simulateFeatures(*tables, strips, testsupport::longRun(2'000'000, 10), 21 + set);
                total = exact.baseReturn + features.totalReturn();
                margin = features.margin();
            }
            EXPECT_NEAR(total, targets[set], 0.005 + margin);
            EXPECT_GE(exact.featureRate, 1.0 / 200);
            EXPECT_LE(exact.featureRate, 1.0 / 60);

            const auto played = simulateSet(*tables, strips, 20000, 11 + set);
            EXPECT_GE(played.hitRate, 0.25);
            EXPECT_LE(played.hitRate, 0.45);
            EXPECT_NEAR(played.meanReturn, total, 2.5 * played.margin() + margin);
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
    auto pirate = readSymbolTables(testsupport::shippedMachineFile("pirate"), "pirate");
    ASSERT_TRUE(pirate) << pirate.error();
    for (const auto& set : pirate->allWheels)
        for (const auto& strip : set.baseWheel)
            for (int stop = 0; stop < static_cast<int>(strip.size()); ++stop)
                EXPECT_LE(std::ranges::count(reelWindow(strip, stop, 3), 9), 1);
    auto leprechaun = readSymbolTables(testsupport::shippedMachineFile("leprechaun"), "leprechaun");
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
    auto lucky = readSymbolTables(testsupport::shippedMachineFile("luckyandwinnie"), "luckyandwinnie");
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
