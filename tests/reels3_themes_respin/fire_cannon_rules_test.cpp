#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "platform/files.h"
#include "reels3/caculate3x3_payline_win.h"
#include "reels3/gui_slot_result_handler.h"
#include "reels3/machine_odds.h"
#include "reels3_themes_respin/shipped_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace reels3::fire_cannon {
namespace {

nlohmann::json shippedFile() {
    return testsupport::shippedMachineFile(sceneName);
}

MachineConfig shippedConfig() {
    return testsupport::shippedMachineConfig(sceneName);
}

// Ids of the shipped file.
constexpr int bar1 = 0, bar3 = 2, cannon = 3, topCannon = 5, wild = 6, wildX2 = 7, topWild = 12, seven = 13,
              sevenBar = 14, anyBar = 15, ghost = 18;

// A lucky shell raises what it hits by one level, and nothing past the top of its kind.
TEST(FireCannonRules, AnUpgradeClimbsOneLevelOfItsKind) {
    const auto symbols = shippedConfig().symbols;
    const std::pair<int, int> cases[] = {{bar1, wild},           {bar3, wild},    {seven, wild},
                                         {sevenBar, wild},       {wild, wildX2},  {11, topWild},
                                         {topWild, topWild},     {cannon, 4},     {4, topCannon},
                                         {topCannon, topCannon}, {anyBar, anyBar}};
    for (auto [from, to] : cases)
        EXPECT_EQ(upgradedSymbol(symbols, from), to) << from;
}

// The cannon fires only on a paying line with the cannon in the middle reel's centre and no ghost
// (id 18) in any centre.
TEST(FireCannonRules, TheCannonFiresOnAPayingLineWithItInTheMiddle) {
    const auto symbols = shippedConfig().symbols;
    auto window = [](int a, int b, int c) {
        return std::vector<std::vector<int>>{{bar1, a, bar1}, {bar1, b, bar1}, {bar1, c, bar1}};
    };
    EXPECT_TRUE(cannonFires(symbols, window(seven, cannon, seven), 10));
    EXPECT_TRUE(cannonFires(symbols, window(seven, 4, seven), 10)) << "a raised cannon fires too";
    EXPECT_FALSE(cannonFires(symbols, window(seven, cannon, seven), 0)) << "a losing spin";
    EXPECT_FALSE(cannonFires(symbols, window(cannon, seven, seven), 10)) << "the cannon on reel 0";
    EXPECT_FALSE(cannonFires(symbols, window(seven, seven, cannon), 10)) << "the cannon on reel 2";
    EXPECT_FALSE(cannonFires(symbols, window(seven, wild, seven), 10)) << "a wild is no cannon";
    EXPECT_FALSE(cannonFires(symbols, window(ghost, cannon, seven), 10)) << "id 18 in a centre";
}

// Every fire draws 2 to 5 shells, and the lucky one is never the first launched.
TEST(FireCannonRules, TheDrawsStayInTheirRanges) {
    engine::Random random(3);
    bool sawTwo = false, sawFive = false;
    for (int k = 0; k < 400; ++k) {
        const int shells = drawShellCount(random);
        ASSERT_GE(shells, minShells);
        ASSERT_LE(shells, maxShells);
        sawTwo |= shells == 2;
        sawFive |= shells == 5;
        // Shells are counted down from `shells`: index shells - 1 is the first one launched.
        const int lucky = drawLuckyShell(shells, random);
        ASSERT_GE(lucky, 0);
        ASSERT_LT(lucky, shells - 1);
        if (shells == 2) {
            EXPECT_EQ(lucky, 0) << "of two shells the second is lucky";
        }
        EXPECT_GE(drawFireCount({0, -3}, random), 1) << "a count below 1 still fires once";
    }
    EXPECT_TRUE(sawTwo && sawFive);
}

// A file whose layout the upgrade cannot climb, or without fire counts, is refused.
TEST(FireCannonRules, AFileTheUpgradeCannotClimbIsRefused) {
    const auto file = shippedFile();
    EXPECT_TRUE(checkThemeSymbols(shippedConfig().symbols));
    EXPECT_TRUE(readUpgradeNumber(file));
    auto noCounts = file;
    noCounts["upgradeNumber"] = nlohmann::json::array();
    EXPECT_FALSE(readUpgradeNumber(noCounts));
    noCounts.erase("upgradeNumber");
    EXPECT_FALSE(readUpgradeNumber(noCounts));
    auto symbols = shippedConfig().symbols;
    symbols[ghost].category = {"bar"};
    EXPECT_FALSE(checkThemeSymbols(symbols)) << "a ghost elsewhere than 18 lets shells upgrade blanks";
    symbols = shippedConfig().symbols;
    symbols[4] = symbols[bar1];
    EXPECT_FALSE(checkThemeSymbols(symbols)) << "a gap in the cannon levels";
    symbols = shippedConfig().symbols;
    symbols[9].category = {"cannon"};
    EXPECT_FALSE(checkThemeSymbols(symbols)) << "a cannon among the wild levels";
}

// The shipped sets are each within half a point of their target with the shells counted, win on
// 12 to 35 % of spins and fire every 8 to 40; and no sequence of upgrades lowers a pay.
TEST(FireCannonOdds, TheShippedSetsAreOnTargetAndNoUpgradeLowersAPay) {
    const auto file = shippedFile();
    const auto config = shippedConfig();
    ASSERT_TRUE(checkMachineConfig(config)) << checkMachineConfig(config).error();
    auto counts = readUpgradeNumber(file);
    ASSERT_TRUE(counts) << counts.error();
    ASSERT_EQ(config.setCount(), 3);
    const double targets[] = {0.95, 0.92, 0.98};
    constexpr std::int64_t bet = 3000;
    for (int set = 0; set < 3; ++set) {
        const auto odds = enumerateSet(config, set, bet, featureOdds(config, *counts, bet));
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 40) << set;
        EXPECT_LE(odds.featureRate, 1.0 / 8) << set;
    }
    Caculate3X3PaylineWin evaluator;
    evaluator.InitFrom(config);
    auto win = [&](const std::vector<std::vector<int>>& window) {
        return evaluateWindow(evaluator, config.paylines, window, bet, {}).rewardMoney;
    };
    int fired = 0;
    meanOverWindows(config, 0, bet,
                    [&](const std::vector<std::vector<int>>& window, const GUISlotResult& lines) {
                        if (!cannonFires(config.symbols, window, lines.rewardMoney)) return 0.0;
                        ++fired;
                        forEachUpgrade(config, *counts, window,
                                       [&](const std::vector<std::vector<int>>& upgraded, double) {
                                           EXPECT_GE(win(upgraded), lines.rewardMoney);
                                       });
                        return 0.0;
                    });
    EXPECT_GT(fired, 0);
}

class FireCannonSymbols : public testsupport::ThemeFileTest {
protected:
    FireCannonSymbols() : ThemeFileTest(sceneName) {}
};

// A download without fire counts would fail in the middle of a paid spin: it is refused at load,
// deleted so that it is fetched again, and the built-in file plays.
TEST_F(FireCannonSymbols, ADownloadWithoutFireCountsIsRefusedForTheBuiltInFile) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    const auto shipped = file["upgradeNumber"].get<std::vector<int>>();
    file["upgradeNumber"] = nlohmann::json::array();
    ASSERT_TRUE(platform::writeFileAtomically(downloaded(), file.dump()));
    auto table = FireCannonSymbolEntityManager::Instance();
    table->fetchSymbolDataForScene(sceneName);
    EXPECT_EQ(table->upgradeNumber, shipped);
    EXPECT_EQ(table->ghostIdx, ghost);
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    EXPECT_EQ(table->animationLevel, (std::vector<int>{10, 20, 40, 65536}));
    engine::Log::resetErrors();
}

} // namespace
} // namespace reels3::fire_cannon
