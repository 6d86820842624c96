#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"
#include "reels3_themes_bonus/america_flag/america_flag_rules.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace reels3 {
namespace {

const std::vector<std::vector<int>> paylines{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};

// AmericaFlag: 1 red seven, 2 a "seven"-less seven of another colour category, 3 a bar, 4 a wild.
TEST(AmericaFlagRules, SevensOnOnePaylineMakeTheThirdReelAnticipate) {
    const std::vector<SymbolEntity> symbols{{0, "normal", 1, {"ghost"}},
                                            {1, "normal", 1, {"seven", "red_seven", "red"}},
                                            {2, "normal", 1, {"blue_seven", "blue"}},
                                            {3, "normal", 1, {"bar", "red"}},
                                            {4, "wild", 2, {"wild", "seven"}}};
    EXPECT_TRUE(america_flag::symbolIsSeven(symbols, 2));
    EXPECT_FALSE(america_flag::symbolIsSeven(symbols, 4)) << "a wild is no seven";
    EXPECT_FALSE(america_flag::symbolIsSeven(symbols, 12));
    struct Case {
        std::vector<std::vector<int>> reels;
        int count;
    } cases[] = {
        {{{0, 1, 0}, {0, 2, 0}}, 2}, // the centre payline
        {{{1, 0, 3}, {0, 2, 0}}, 2}, // top to bottom diagonal: top of reel 0, centre of reel 1
        {{{1, 0, 3}, {3, 0, 2}}, 1}, // sevens on different paylines
        {{{0, 3, 0}, {0, 4, 0}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(america_flag::sevensOnOnePayline(symbols, paylines, c.reels), c.count);
}

namespace tdh = triple_double_heart;

// TripleDoubleHeart: 1 heart wild, 2 seven, 3 scatter, 4 a seven with a second category, 5 a wild
// that is no heart.
const std::vector<SymbolEntity> heartSymbols{
    {0, "normal", 1, {"ghost"}},    {1, "wild", 3, {"heart", "wild"}},  {2, "normal", 1, {"seven"}},
    {3, "scatter", 1, {"scatter"}}, {4, "normal", 1, {"seven", "bar"}}, {5, "wild", 2, {"wild"}}};

TEST(TripleDoubleHeartRules, HeartsSevensAndScattersCountApart) {
    EXPECT_TRUE(tdh::symbolIsHeart(heartSymbols, 1));
    EXPECT_FALSE(tdh::symbolIsHeart(heartSymbols, 5));
    EXPECT_FALSE(tdh::symbolIsSeven(heartSymbols, 4)) << "a seven has the one category";
    struct Case {
        const char* what;
        std::vector<std::vector<int>> reels;
        int count;
    } cases[] = {
        {"two hearts on a payline", {{0, 1, 0}, {0, 1, 0}}, 2},
        {"two sevens on a diagonal", {{2, 0, 0}, {0, 2, 0}}, 2},
        {"a heart and a seven on a payline", {{0, 1, 0}, {0, 2, 0}}, 1},
        {"two scatters anywhere", {{3, 0, 0}, {0, 0, 3}}, 2},
        {"two scatters on one reel", {{3, 0, 3}}, 2},
        {"hearts on different paylines", {{1, 0, 0}, {0, 0, 1}}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tdh::specialSymbolCount(heartSymbols, paylines, c.reels), c.count) << c.what;
    EXPECT_EQ(tdh::scatterCount(heartSymbols, {{3, 3, 3}, {3, 0, 3}, {0, 3, 0}}), 6)
        << "all nine cells count";
}

TEST(TripleDoubleHeartRules, CountsBeyondATableTakeItsLastEntry) {
    tdh::FreeSpinTables tables{{0, 0, 1, 5}, {0, 0, 0, 4}, {0, 0, 0, 8}, 2};
    EXPECT_EQ(tables.scatterPay(2), 1);
    EXPECT_EQ(tables.scatterPay(7), 5);
    EXPECT_EQ(tables.freeSpins(9, false), 8) << "paid spins use the free-spin file's table";
    EXPECT_EQ(tables.freeSpins(9, true), 4);
    EXPECT_EQ(tables.freeSpins(2, false), 0);
}

// A TripleDoubleHeart file of a ghost, a seven and a scatter, with one payline through the centre
// paying `pays` bets for `payway`, and one set of strips and stop weights.
MachineConfig scatterMachine(std::vector<int> payway, float pays, std::vector<std::vector<int>> strips,
                             std::vector<std::vector<int>> weights) {
    MachineConfig config;
    config.symbols = {
        {0, "normal", 1, {"ghost"}}, {1, "normal", 1, {"seven"}}, {2, "scatter", 1, {"scatter"}}};
    config.paylines = {{1, 1, 1}};
    config.payways = {std::move(payway)};
    config.paybacks = {pays};
    config.payways_multiply_wild_multiplier = {false};
    config.windowWidth = config.windowHeight = 3;
    config.allWheels = {{std::move(strips)}};
    config.allMaps = {{1, std::move(weights)}};
    return config;
}

// The odds count a free spin's worth with everything it retriggers: here one free spin in four
// retriggers one more, so three free spins are worth 3 / (1 - 1/4) free spins.
TEST(TripleDoubleHeartRules, FreeSpinOddsCountTheRetriggersOfASeries) {
    // Reels 0 and 1 always show a scatter; reel 2 a scatter or a seven, evenly.
    const auto config = scatterMachine({1, 1, 1}, 4, {{2, 0, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}},
                                       {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}});
    ASSERT_TRUE(checkMachineConfig(config));
    // Three scatters: pay 2 and one free spin during free spins (half the spins), three on a paid one.
    const tdh::FreeSpinTables tables{{0, 0, 0, 2}, {0, 0, 0, 1}, {0, 0, 0, 3}, 3};
    auto odds = tdh::freeSpinOdds(config, tables, 0, 3000);
    ASSERT_TRUE(odds) << odds.error();
    // A free spin pays 3 x (2 / 2) on average and retriggers 1/2 a free spin: worth 3 / (1 - 1/2).
    const std::vector<std::vector<int>> triggering{{0, 2, 0}, {0, 2, 0}, {0, 2, 0}};
    EXPECT_TRUE(odds->triggers(triggering));
    EXPECT_DOUBLE_EQ(odds->meanWin(triggering), 3 * 6.0);
    EXPECT_DOUBLE_EQ(odds->windowWin(triggering), 2);
    EXPECT_FALSE(odds->triggers({{0, 2, 0}, {0, 2, 0}, {0, 1, 0}}));

    const tdh::FreeSpinTables endless{{0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 3}, 3};
    EXPECT_FALSE(tdh::freeSpinOdds(config, endless, 0, 3000)) << "a series that need not end";
}

// A series held at a cut and played out at the next launch pays as the machine's free spins do: each
// its line win and scatter pay times the multiplier, and the spins it retriggers are played too, up to
// the launch's limit.
TEST(TripleDoubleHeartRules, AHeldSeriesPlaysItsSpinsLeftAndWhatTheyRetrigger) {
    tdh::PlayableFile file;
    // Every reel always stops with a scatter in the centre: 5 bets on the payline, 2 for the scatters.
    file.config = scatterMachine({2, 2, 2}, 5, {{2, 0, 1, 0}, {2, 0, 1, 0}, {2, 0, 1, 0}},
                                 {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(checkMachineConfig(file.config));
    engine::Random random(3);
    // A free spin pays 3 x (5 + 2) bets.
    const std::int64_t bet = 3000, perSpin = 3 * 7 * bet;
    file.tables = {{0, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 8}, 3};
    EXPECT_EQ(tdh::playFreeSpins(file, 0, bet, 4, random), 4 * perSpin);
    EXPECT_EQ(tdh::playFreeSpins(file, 7, bet, 4, random), 4 * perSpin) << "a set the file lacks plays set 0";
    EXPECT_EQ(tdh::playFreeSpins(file, 0, bet, 0, random), 0);
    file.tables.freespin_table = {0, 0, 0, 1};
    EXPECT_EQ(tdh::playFreeSpins(file, 0, bet, 4, random), tdh::maxSettledFreeSpins * perSpin)
        << "every free spin retriggers one more";
}

TEST(TripleDoubleHeartRules, AHeldSeriesReadsBackAndADamagedOneDoesNot) {
    const tdh::HeldFreeSpins held{90'000, 2, 7};
    const auto read = tdh::readHeldFreeSpins(tdh::heldFreeSpinsText(held));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->totalBet, held.totalBet);
    EXPECT_EQ(read->set, held.set);
    EXPECT_EQ(read->spinsLeft, held.spinsLeft);
    for (const char* damaged :
         {"", "[]", "{\"totalBet\": 90000, \"set\": 2}", "{\"totalBet\": -1, \"set\": 0, \"spinsLeft\": 3}",
          "{\"totalBet\": 90000, \"set\": 0, \"spinsLeft\": 1001}",
          "{\"totalBet\": 90000, \"set\": -1, \"spinsLeft\": 3}",
          "{\"totalBet\": 1e30, \"set\": 0, \"spinsLeft\": 3}",
          "{\"totalBet\": \"many\", \"set\": 0, \"spinsLeft\": 3}"})
        EXPECT_FALSE(tdh::readHeldFreeSpins(damaged)) << damaged;
}

} // namespace
} // namespace reels3

namespace reels3::america_flag {
namespace {

// The cells a won payline can show: a paying cell on a blank row has no tile, so a payline paid only
// there is not shown; a window-filling stack shows in every row through tile 1.
TEST(AmericaFlagPaylineRules, OnlyPaylinesWithATileUnderAPayingCellAreShown) {
    EXPECT_EQ(reelCells({0, 1, 0, 2, 0}, 0, 0), (std::array<int, 3>{1, -1, 2})) << "a ghost rest";
    EXPECT_EQ(reelCells({0, 1, 0, 2, 0, 3, 0}, 3, 0), (std::array<int, 3>{-1, 1, -1})) << "a centred rest";
    EXPECT_EQ(reelCells({1, 0, 2, 0, 3512}, 5, 0), (std::array<int, 3>{1, 1, 1})) << "a run at the top";
    EXPECT_EQ(reelCells({1, 0, 2, 3502, 0}, 5, 0), (std::array<int, 3>{1, 1, 1})) << "a stack in the centre";
    EXPECT_TRUE(windowIsOneStack({1, 1, 1}));
    EXPECT_FALSE(windowIsOneStack({1, -1, 2}));

    const std::vector<std::vector<int>> lines{{1, 1, 1}, {0, 0, 0}, {0, 1, 2}};
    const ResultCells cells{{{-1, 1, -1}, {1, -1, 2}, {1, 1, 1}}};
    // Line 0 pays on reels 0 and 2 (both show it); line 1 pays only on reel 1's top row (shown); line 2
    // pays only on reel 0's top row, which is blank.
    const std::vector<std::array<bool, 3>> hits{
        {true, false, true}, {false, true, false}, {true, false, false}};
    EXPECT_EQ(hitLinesWithTiles(lines, hits, cells), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace reels3::america_flag
