/*
 * Pins down the lucky wheel's rules as plain functions: drawing a segment by weight, settling a
 * wheel kept as text, grading a win against the bet and validating the wheel table, plus scatter
 * and seven recognition. Random draws use a fixed seed, so each run repeats the same sequence. A
 * result of -1 stands for no segment, no payout or no celebration, depending on the function.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace reels3::hot_seven {
namespace {

// Each inner list of an argument is one set, and the two keys are the ones the wheel reader looks
// up.
nlohmann::json wheelFile(nlohmann::json multipliers, nlohmann::json probabilities) {
    return {{"luckyWheelMultiplier", std::move(multipliers)},
            {"luckyWheelProbability", std::move(probabilities)}};
}

TEST(HotSevenRules, TheWheelDrawsOnlySegmentsOfWeightInProportion) {
    engine::Random random(7);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(drawSegment({0, 0, 5}, random), 2);
    // With no weight to draw from, whether all zero or an empty list, the result is -1 and not
    // segment 0.
    EXPECT_EQ(drawSegment({0, 0, 0}, random), -1);
    EXPECT_EQ(drawSegment({}, random), -1);
    std::map<int, int> seen;
    for (int i = 0; i < 40'000; ++i)
        ++seen[drawSegment({1, 3}, random)];
    // Segment 1 holds 3 of the 4 weight units, hence 0.75. Over 40,000 draws the standard
    // deviation is about 0.002, so the 0.01 margin is wide enough.
    EXPECT_NEAR(seen[1] / 40'000.0, 0.75, 0.01);
    // Weighted mean: (10*1 + 20*0 + 30*3) / 4 = 25.
    EXPECT_DOUBLE_EQ(meanMultiplier({10, 20, 30}, {1, 0, 3}), 25.0);
}

// A wheel held at a cut is spun from its kept text by the wheel's own draw; weights totalling
// nothing keep the wheel's own multiplier of 1; a text that does not read pays nothing.
TEST(HotSevenRules, AHeldWheelIsSpunFromItsText) {
    engine::Random random(7);
    const auto held = [](std::vector<int> probabilities) {
        return heldLuckyWheelText(
            {.totalBet = 30, .multipliers = {10, 20, 15}, .probabilities = probabilities});
    };
    // All the weight lies on segment 2, so its multiplier 15 times the bet of 30 pays 450.
    EXPECT_EQ(settleHeldLuckyWheel(held({0, 0, 5}), random), 15 * 30);
    EXPECT_EQ(settleHeldLuckyWheel(held({0, 0, 0}), random), 30);
    // The last text is well formed but holds a negative bet, which is refused in the same way.
    for (const std::string& bad :
         {std::string("{}"), std::string("[1, 2]"), std::string("not json"),
          heldLuckyWheelText({.totalBet = -30, .multipliers = {10}, .probabilities = {1}})})
        EXPECT_EQ(settleHeldLuckyWheel(bad, random), -1) << bad;
}

TEST(HotSevenRules, TheWheelsCelebrationLevelFollowsWholeBets) {
    // With a bet of 30, a win of 1200 is 40 bets and reaches level 2, while 1199 is only 39 whole
    // bets and stays at level 1. Below 10 bets there is no level.
    const std::pair<std::int64_t, int> cases[] = {{40 * 30, 2}, {40 * 30 - 1, 1}, {20 * 30, 1},
                                                  {10 * 30, 0}, {9 * 30, -1},     {0, -1}};
    for (auto [win, level] : cases)
        EXPECT_EQ(luckyWheelLevel(win, 30), level) << win;
    // A bet of zero can't be used to count whole bets, so it gives no level.
    EXPECT_EQ(luckyWheelLevel(500, 0), -1);
}

TEST(HotSevenRules, AWheelTableIsReadOnlyWhenEverySetCanBeDrawnAndShowsTheSameMultipliers) {
    // A zero weight is allowed inside a set as long as the set's total is above zero.
    auto good = readLuckyWheel(wheelFile({{10, 20}, {10, 20}}, {{1, 0}, {0, 4}}), 2);
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->probabilities[1], (std::vector<int>{0, 4}));

    const std::vector<std::pair<nlohmann::json, const char*>> bad = {
        {nlohmann::json::object(), "missing"},
        {wheelFile({{10, 20}}, {{1, 1}}), "one set short"},
        {wheelFile({{10, 20}, {10, 30}}, {{1, 1}, {1, 1}}), "multipliers differ"},
        {wheelFile({{10, 20}, {10, 20}}, {{1, 1}, {0, 0}}), "nothing to draw"},
        {wheelFile({{10, 20}, {10, 20}}, {{1, -1}, {1, 1}}), "negative weight"},
        {wheelFile({{10, 20}, {10, 20}}, {{1}, {1, 1}}), "lengths differ"},
        {wheelFile({std::vector<int>(21, 5), std::vector<int>(21, 5)},
                   {std::vector<int>(21, 1), std::vector<int>(21, 1)}),
         "more than 20 segments"},
    };
    for (const auto& [file, why] : bad)
        EXPECT_FALSE(readLuckyWheel(file, 2)) << why;
}

TEST(HotSevenRules, ScattersCountOnlyTheSoleScatterCategoryAnywhereInTheWindow) {
    std::vector<SymbolEntity> symbols(4);
    symbols[1] = {1, "scatter", 1, {"scatter"}};
    symbols[2] = {2, "scatter", 1, {"scatter", "seven"}};
    symbols[3] = {3, "normal", 1, {"seven", "red"}};
    // Symbol 1 fills three cells and gives the 3. Symbol 2 has a second category and doesn't
    // count, and id 9 lies beyond the four symbols and is passed over.
    EXPECT_EQ(scatterCount(symbols, {{1, 0, 1}, {0, 2, 0}, {3, 1, 9}}), 3);
    EXPECT_TRUE(symbolIsSeven(symbols[3]));
    EXPECT_FALSE(symbolIsSeven(symbols[2]));
}

} // namespace
} // namespace reels3::hot_seven
