#include "reels3_themes_respin/burning_rewind/burning_rewind_rules.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"

#include "platform/files.h"
#include "reels3/machine_odds.h"
#include "reels3_themes_respin/shipped_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace reels3::burning_rewind {
namespace {

nlohmann::json shippedFile() {
    return testsupport::shippedMachineFile(sceneName);
}

MachineConfig shippedConfig() {
    return testsupport::shippedMachineConfig(sceneName);
}

// Ids of the shipped file.
constexpr int plainWild = 0, topWild = 4, redSeven = 5, bar1 = 9, ghost = 13;

// A paying line with a plain wild in the centre row starts (or goes on with) a rewind, on every
// reel that holds one; a wild with a second category, a wild off the centre, a losing line or the
// fourth level do not.
TEST(BurningRewindRules, APayingPlainWildInTheCentreRowRewinds) {
    const auto symbols = shippedConfig().symbols;
    auto window = [](int a, int b, int c, int off = bar1) {
        return std::vector<std::vector<int>>{{off, a, bar1}, {bar1, b, bar1}, {bar1, c, bar1}};
    };
    EXPECT_EQ(rewindReels(symbols, window(plainWild, redSeven, plainWild), 10, 0), (std::vector<int>{0, 2}));
    EXPECT_EQ(rewindReels(symbols, window(redSeven, 2, redSeven), 10, 2), (std::vector<int>{1}))
        << "the level wilds 1 to 3 are plain";
    EXPECT_TRUE(rewindReels(symbols, window(topWild, redSeven, redSeven), 10, 0).empty()) << "a burning wild";
    EXPECT_TRUE(rewindReels(symbols, window(redSeven, redSeven, redSeven, plainWild), 10, 0).empty())
        << "a wild off the centre row";
    EXPECT_TRUE(rewindReels(symbols, window(plainWild, redSeven, redSeven), 0, 0).empty()) << "no line win";
    EXPECT_TRUE(rewindReels(symbols, window(plainWild, redSeven, redSeven), 10, 4).empty())
        << "after the fourth";
    EXPECT_EQ(rewoundSymbol(symbols, plainWild, 3), 3);
    EXPECT_EQ(rewoundSymbol(symbols, redSeven, 3), redSeven);
    EXPECT_EQ(rewoundSymbol(symbols, ghost, 3), ghost);
}

// The chance is divided from the threshold on (equality included), never by a missing or zero
// divisor, which would rewind always or never.
TEST(BurningRewindRules, TheChanceIsDividedFromTheThresholdOnAndNeverByZero) {
    const std::vector<float> chances{0.5f, 0.4f, 0.3f, 0.2f};
    RewindTables tables;
    tables.reduce_rewind_probability_when_win_GE_than = 20;
    tables.reduce_rewind_probability_by = 2;
    EXPECT_FLOAT_EQ(rewindProbability(chances, tables, 1, 19.9f), 0.5f);
    EXPECT_FLOAT_EQ(rewindProbability(chances, tables, 1, 20), 0.25f);
    EXPECT_FLOAT_EQ(rewindProbability(chances, tables, 4, 50), 0.1f);
    for (float divisor : {0.f, -1.f}) {
        tables.reduce_rewind_probability_by = divisor;
        EXPECT_FLOAT_EQ(rewindProbability(chances, tables, 2, 50), 0.4f) << divisor;
    }
}

// A draw compares the chance times 1000 with a uniform integer below 1000: a chance of 0 still
// rewinds one time in a thousand, and one of 0.999 always.
TEST(BurningRewindRules, TheDrawRewindsItsShareOfTimes) {
    EXPECT_DOUBLE_EQ(rewindShare(0), 0.001);
    EXPECT_DOUBLE_EQ(rewindShare(0.5f), 0.501);
    EXPECT_DOUBLE_EQ(rewindShare(0.999f), 1.0);
    engine::Random random(5);
    int rewound = 0;
    for (int k = 0; k < 20000; ++k)
        rewound += drawRewind(0.25f, random);
    EXPECT_NEAR(rewound / 20000.0, rewindShare(0.25f), 0.01);
}

// A file without four chances for every set, or whose level wilds are not wilds, is refused.
TEST(BurningRewindRules, AFileTheChainCannotFollowIsRefused) {
    const auto file = shippedFile();
    ASSERT_TRUE(readRewindTables(file, 3));
    EXPECT_TRUE(checkThemeSymbols(shippedConfig().symbols));
    auto broken = file;
    broken["rewind_probability"][1] = {0.5, 0.4, 0.3};
    EXPECT_FALSE(readRewindTables(broken, 3)) << "a short set";
    broken = file;
    broken["rewind_probability"].erase(2);
    EXPECT_FALSE(readRewindTables(broken, 3)) << "a missing set";
    broken = file;
    broken["rewind_probability"][0][0] = 1.5;
    EXPECT_FALSE(readRewindTables(broken, 3)) << "a chance above 1";
    broken = file;
    broken.erase("reduce_rewind_probability_by");
    auto tables = readRewindTables(broken, 3);
    ASSERT_TRUE(tables) << "a missing divisor only turns the reduction off";
    EXPECT_EQ(tables->reduce_rewind_probability_by, 0);
    auto symbols = shippedConfig().symbols;
    symbols[2].category = {"wild", "burning"};
    EXPECT_FALSE(checkThemeSymbols(symbols)) << "level 2 not plain: a chain would stop there";
    symbols = shippedConfig().symbols;
    symbols[topWild] = symbols[bar1];
    EXPECT_FALSE(checkThemeSymbols(symbols));
}

// The shipped sets are each within half a point of their target with the rewinds counted, win on
// 12 to 35 % of spins and rewind every 8 to 40.
TEST(BurningRewindOdds, TheShippedSetsAreOnTargetWithTheRewinds) {
    const auto file = shippedFile();
    const auto config = shippedConfig();
    ASSERT_TRUE(checkMachineConfig(config)) << checkMachineConfig(config).error();
    auto tables = readRewindTables(file, config.setCount());
    ASSERT_TRUE(tables) << tables.error();
    ASSERT_EQ(config.setCount(), 3);
    const double targets[] = {0.95, 0.92, 0.98};
    for (int set = 0; set < 3; ++set) {
        const auto odds = enumerateSet(config, set, 3000, featureOdds(config, *tables, set, 3000));
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 40) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 8) << set;
    }
}

class BurningRewindSymbols : public testsupport::ThemeFileTest {
protected:
    BurningRewindSymbols() : ThemeFileTest(sceneName) {}
};

// A download with a short chance list would fail in the middle of a rewind, after the bet: it is
// refused at load and the built-in file plays, with the chances of the set in force.
TEST_F(BurningRewindSymbols, ADownloadWithAShortChanceListIsRefusedForTheBuiltInFile) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    file["rewind_probability"][0] = {1.0};
    ASSERT_TRUE(platform::writeFileAtomically(downloaded(), file.dump()));
    auto table = BurningRewindSymbolEntityManager::Instance();
    table->fetchSymbolDataForScene(sceneName);
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    ASSERT_EQ(table->selectedRewindProbability.size(), 4u);
    EXPECT_EQ(table->selectedRewindProbability,
              table->rewind.rewind_probability[std::size_t(table->selectedSetIndex)]);
    EXPECT_EQ(table->ghostIdx, ghost);
    engine::Log::resetErrors();
}

} // namespace
} // namespace reels3::burning_rewind
