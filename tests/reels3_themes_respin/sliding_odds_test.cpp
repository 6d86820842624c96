// What the odds sheet counts for the sliding machines: the slid window is what pays, and a chain of
// respins is worth its respins' mean win over the share that ends it; a file whose respins never end
// is refused.
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_rules.h"
#include "reels3_themes_respin/sliding_diamond/sliding_diamond_theme.h"
#include "reels3_themes_respin/triple_double_pay_sliding/triple_double_pay_sliding_theme.h"

#include "reels3_themes_respin/shipped_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using reels3::MachineConfig;
using reels3::SymbolEntity;

// Three reels of one strip: stop 1 is a blank between `top` and a plain symbol 4, stop 2 that plain
// symbol; both equally likely. Three `top`s pay `topPay`, three 4s pay 25.
MachineConfig twoStops(SymbolEntity top, float topPay, std::vector<int> middleStrip = {}) {
    MachineConfig c;
    c.symbols = {{0, "normal", 1, {"ghost"}},
                 top,
                 {2, "normal", 1, {"filler"}},
                 {3, "normal", 1, {"seven"}},
                 {4, "normal", 1, {"bar"}}};
    c.symbols[1].id = 1;
    c.paylines = {{1, 1, 1}};
    c.payways = {{1, 1, 1}, {4, 4, 4}, {3, 3, 3}};
    c.paybacks = {topPay, 25, 10};
    c.payways_multiply_wild_multiplier = {true, false, false};
    const std::vector<int> strip{1, 0, 4, 0};
    c.allWheels = {{{strip, middleStrip.empty() ? strip : middleStrip, strip}}};
    c.allMaps = {{1, {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}}}};
    c.windowWidth = c.windowHeight = 3;
    return c;
}

TEST(SlidingOdds, TheSheetScoresTheNudgedWindowAndCountsWhatTheNudgesAdd) {
    const auto config = twoStops({1, "normal", 1, {"diamond", "down"}}, 40);
    ASSERT_TRUE(reels3::checkMachineConfig(config));
    const auto odds = reels3::enumerateSet(config, 0, 1000, reels3::sliding_diamond::nudgeOdds(config));
    // Three bars (1 in 8) pay as they stop; three nudged stones (1 in 8) pay only after the nudge.
    EXPECT_DOUBLE_EQ(odds.baseReturn, 25.0 / 8);
    EXPECT_DOUBLE_EQ(odds.featureReturn, 40.0 / 8);
    EXPECT_DOUBLE_EQ(odds.hitRate, 2.0 / 8);
    EXPECT_DOUBLE_EQ(odds.featureRate, 7.0 / 8);
    EXPECT_DOUBLE_EQ(odds.topWin, 40);
}

TEST(SlidingOdds, SlidWildsMultiplyThePayOfTheirLine) {
    // The wild stands in for the bar: a slid wild with two bars pays 25 x 3.
    auto config = twoStops({1, "wild", 3, {"wild"}}, 100);
    config.payways_multiply_wild_multiplier = {false, true, false};
    const auto odds =
        reels3::enumerateSet(config, 0, 1000, reels3::triple_double_pay_sliding::wildSlideOdds(config));
    // Of the eight windows: three bars 25, one wild 75 (three ways), two wilds 225 (three ways), three
    // wilds 100 through their own payway.
    EXPECT_DOUBLE_EQ(odds.baseReturn + odds.featureReturn, (25 + 3 * 75 + 3 * 225 + 100) / 8.0);
    EXPECT_DOUBLE_EQ(odds.hitRate, 1);
}

TEST(SlidingOdds, ARespinChainIsWorthItsMeanWinOverTheShareThatEndsIt) {
    namespace r7 = reels3::sliding777_respin;
    // The held middle reel shows the trigger symbol 3; a respin wins when both outer reels slide a
    // wild into the centre (one in four): wild, seven, wild pays 10 through the sevens' payway.
    auto config = twoStops({1, "wild", 1, {"wild"}}, 100, {3, 0, 4, 0});
    const auto respin = r7::respinOdds(config, 0, 1000);
    EXPECT_DOUBLE_EQ(respin.winShare, 0.25);
    EXPECT_DOUBLE_EQ(respin.meanWin, 2.5);
    EXPECT_DOUBLE_EQ(respin.chainWin(), 2.5 / 0.75);
    EXPECT_TRUE(r7::checkRespins(config));
    EXPECT_TRUE(r7::triggersRespin({{0, 1, 0}, {0, 3, 0}, {4, 0, 4}}));
    EXPECT_FALSE(r7::triggersRespin({{0, 3, 0}, {0, 4, 0}, {0, 3, 0}}));

    // Without wilds on the outer reels and with the trigger symbol paying alone, every respin wins
    // and the chain would never end.
    auto endless = twoStops({1, "normal", 1, {"filler"}}, 100, {3, 0, 4, 0});
    endless.payways.push_back({3});
    endless.paybacks.push_back(1);
    endless.payways_multiply_wild_multiplier.push_back(false);
    EXPECT_DOUBLE_EQ(r7::respinOdds(endless, 0, 1000).winShare, 1);
    EXPECT_FALSE(r7::checkRespins(endless));
}

MachineConfig shippedConfig(const std::string& scene) {
    return testsupport::shippedMachineConfig(scene);
}

// Each shipped file's usual, tight and generous sets are within half a point of their target with
// the feature counted, win on 12 to 35 % of spins and slide (or respin) every 8 to 40 spins.
TEST(SlidingOdds, TheShippedSetsAreOnTargetWithTheirFeature) {
    namespace r7 = reels3::sliding777_respin;
    const std::pair<const char*, std::function<reels3::FeatureOdds(const MachineConfig&, int)>> machines[] = {
        {"SlidingDiamond", [](const MachineConfig& c, int) { return reels3::sliding_diamond::nudgeOdds(c); }},
        {"TripleDoublePaySliding",
         [](const MachineConfig& c, int) { return reels3::triple_double_pay_sliding::wildSlideOdds(c); }},
        {"Sliding777Respin",
         [](const MachineConfig& c, int set) { return r7::slidesAndRespins(c, set, 3000); }},
    };
    const double targets[] = {0.95, 0.92, 0.98};
    for (const auto& [scene, feature] : machines) {
        const auto config = shippedConfig(scene);
        ASSERT_TRUE(reels3::checkMachineConfig(config)) << scene;
        ASSERT_EQ(config.setCount(), 3) << scene;
        EXPECT_EQ(config.paylines, (std::vector<std::vector<int>>{{1, 1, 1}})) << scene;
        for (int set = 0; set < 3; ++set) {
            const auto odds = reels3::enumerateSet(config, set, 3000, feature(config, set));
            EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << scene << " set " << set;
            EXPECT_GE(odds.hitRate, 0.12) << scene << " set " << set;
            EXPECT_LE(odds.hitRate, 0.35) << scene << " set " << set;
            EXPECT_GE(odds.featureRate, 1.0 / 40) << scene << " set " << set;
            EXPECT_LE(odds.featureRate, 1.0 / 8) << scene << " set " << set;
        }
    }
    EXPECT_TRUE(r7::checkRespins(shippedConfig("Sliding777Respin")));
}

} // namespace
