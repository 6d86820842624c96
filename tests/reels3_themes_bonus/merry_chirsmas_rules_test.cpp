#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"

#include "reels3/machine_odds.h"
#include "shipped_machine_odds.h"

#include "downloaded_symbols_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace reels3::merry_chirsmas {
namespace {

nlohmann::json shippedFile() {
    return testsupport::shippedMachineFile("MerryChirsmas");
}

// The shipped sets are each within half a point of their target with the gift boxes and wheel
// counted, win on 12 to 35 % of spins and fill the collector every 60 to 200.
TEST(MerryChirsmasOdds, TheShippedSetsAreOnTargetWithTheGiftBonus) {
    testsupport::expectShippedSetsOnTarget(sceneName, collectorOdds);
}

// Files the machine cannot play: each breaks one rule of the bonus keys.
TEST(MerryChirsmasRules, TheBonusKeysAreChecked) {
    const auto shipped = shippedFile();
    ASSERT_TRUE(readChristmasBonus(shipped, 3)) << readChristmasBonus(shipped, 3).error();
    const std::map<std::string, std::function<void(nlohmann::json&)>> broken{
        // 0 would start the bonus again at every settle.
        {"no trigger number", [](auto& f) { f["gift_box_number_to_trigger_bonus"] = 0; }},
        {"a box multiplier of two digits", [](auto& f) { f["bonus_gift_box_multiplier"][1][0] = 10; }},
        {"a negative box multiplier", [](auto& f) { f["bonus_gift_box_multiplier"][0][0] = -1; }},
        {"seven wheel segments", [](auto& f) { f["bonus_wheel_multiplier"][0].erase(0); }},
        {"a set's wheel unlike the art", [](auto& f) { f["bonus_wheel_multiplier"][2][3] = 99; }},
        {"box weights totalling nothing",
         [](auto& f) {
             f["bonus_gift_box_probability"][1] = {0, 0, 0, 0, 0};
         }},
        {"a weight per box missing", [](auto& f) { f["bonus_gift_box_probability"][0].erase(0); }},
        {"a set without a gift chance",
         [](auto& f) { f["symbol_carry_gift_probability_reciprocal"].erase(0); }},
        {"no wheel tables", [](auto& f) { f.erase("bonus_wheel_probability"); }},
    };
    for (const auto& [what, breakIt] : broken) {
        auto file = shipped;
        breakIt(file);
        EXPECT_FALSE(readChristmasBonus(file, 3)) << what;
    }
}

TEST(MerryChirsmasRules, SantaIsTheOnlyWildAndOnlyDrawableSymbolsMayBeOnTheStrips) {
    EXPECT_TRUE(symbolIsWild({1, "wild", 2, {"wild"}}));
    EXPECT_FALSE(symbolIsWild({1, "wild", 2, {"wild", "seven"}}));
    EXPECT_FALSE(symbolIsWild({1, "normal", 1, {"wild"}}));
    auto config = readMachineConfig(shippedFile());
    ASSERT_TRUE(config);
    EXPECT_TRUE(checkDrawnSymbols(*config));
    // A cherry has no picture on this machine.
    config->symbols[2].category = {"cherry"};
    EXPECT_FALSE(checkDrawnSymbols(*config));
}

TEST(MerryChirsmasRules, GiftsCountOnlyOnRealCentresAndTheBarFillsInEighths) {
    const std::vector<std::vector<int>> window{{0, 2, 0}, {3, 0, 4}, {0, 1, 0}};
    EXPECT_DOUBLE_EQ(meanCentreGifts(window, 0, 4), 0.5);
    // A reciprocal of 1 or less gives every symbol a gift.
    EXPECT_DOUBLE_EQ(meanCentreGifts(window, 0, 0), 2);
    engine::Random random(3);
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(drawsGift(1, random));
    EXPECT_FLOAT_EQ(fillFor(3, 8), 0.375f);
    EXPECT_FLOAT_EQ(fillFor(11, 8), 1);
    // 7 collected and 3 new with a trigger of 8 leave 2 after the bonus.
    EXPECT_EQ(remainderAfterBonus(10, 8), 2);
}

TEST(MerryChirsmasRules, TheBonusWinLevelWheelAngleAndDigits) {
    EXPECT_EQ(bonusWin(150'000'000, 9, 40), 54'000'000'000);
    EXPECT_EQ(bonusLevel(40 * 180, 180), 2);
    EXPECT_EQ(bonusLevel(39 * 180, 180), 1);
    EXPECT_EQ(bonusLevel(19 * 180, 180), 0);
    EXPECT_EQ(bonusLevel(5, 0), 0);
    // Eleven turns clockwise, ending with segment k under the pointer.
    EXPECT_FLOAT_EQ(wheelEndAngle(1), -3960);
    EXPECT_FLOAT_EQ(wheelEndAngle(4), -3825);
    EXPECT_EQ(digitsOf(0), std::vector<int>{0});
    EXPECT_EQ(digitsOf(5400), (std::vector<int>{5, 4, 0, 0}));
    ChristmasBonusTables tables;
    tables.boxMultiplier = {{1, 3}};
    tables.boxProbability = {{1, 1}};
    tables.wheelMultiplier = {{10, 20}};
    tables.wheelProbability = {{3, 1}};
    EXPECT_DOUBLE_EQ(meanBonusMultiplier(tables, 0), 2 * 12.5);
}

class MerryChirsmasSymbols : public testsupport::DownloadedSymbolsTest<MerryChirsmasSymbolEntityManager> {
protected:
    MerryChirsmasSymbols() : DownloadedSymbolsTest(sceneName) {}
};

// The reels and the bonus take one set: the one the read chose.
TEST_F(MerryChirsmasSymbols, TheBonusTakesTheSetOfTheReels) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    file["bonus_gift_box_probability"][std::size_t(0)][0] = 1234;
    file["symbol_carry_gift_probability_reciprocal"][std::size_t(0)] = 77;
    const auto sets = fetchUnderShortWeights(file, [](MerryChirsmasSymbolEntityManager& table) {
        const auto set = std::size_t(table.selectedSetIndex);
        EXPECT_EQ(table.SelectBonusGiftBoxProbability, table.bonusGiftBoxProbability[set]);
        EXPECT_EQ(table.SelectSymbolCarryGiftProbabilityReciprocal,
                  table.symbolCarryGiftProbabilityReciprocal[set]);
        EXPECT_EQ(table.SelectBonusWheelProbability, table.bonusWheelProbability[set]);
    });
    EXPECT_EQ(sets, (std::set<int>{0, 1}));
    auto table = MerryChirsmasSymbolEntityManager::Instance();
    EXPECT_EQ(table->specialSymbolCntBeforeLine({{0, 1, 0}, {0, 1, 0}}), 0);
}

// A download that fails the check (here a trigger number of 0) is refused and deleted; the built-in
// file plays.
TEST_F(MerryChirsmasSymbols, ADownloadThatCannotBePlayedIsRefused) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    file["gift_box_number_to_trigger_bonus"] = 0;
    auto table = fetch(file);
    EXPECT_EQ(table->giftBoxNumberToTriggerBonus, 8);
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    engine::Log::resetErrors();
}

} // namespace
} // namespace reels3::merry_chirsmas
