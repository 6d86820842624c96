#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "reels3/machine_odds.h"
#include "shipped_machine_odds.h"

#include "downloaded_symbols_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace reels3::top_cash {
namespace {

nlohmann::json shippedFile() {
    return testsupport::shippedMachineFile("TopCash");
}

// The shipped sets are each within half a point of their target with the cash bonus played at its
// best, win on 12 to 35 % of spins and bring the bonus every 60 to 200.
TEST(TopCashOdds, TheShippedSetsAreOnTargetWithTheCashBonus) {
    testsupport::expectShippedSetsOnTarget(sceneName, cashBonusOdds);
}

TEST(TopCashRules, TheOfferKeysAreChecked) {
    const auto shipped = shippedFile();
    ASSERT_TRUE(readOfferTables(shipped, 3)) << readOfferTables(shipped, 3).error();
    const std::map<std::string, std::function<void(nlohmann::json&)>> broken{
        {"three items",
         [](auto& f) {
             f["offer_items_type"] = {1, 1, 2};
             f["offer_items_value"] = {1, 2, 2};
         }},
        {"a value without a kind", [](auto& f) { f["offer_items_value"].push_back(4); }},
        {"a negative value", [](auto& f) { f["offer_items_value"][0] = -5; }},
        {"a weight per item missing", [](auto& f) { f["offer_items_probability"][1].erase(0); }},
        {"item weights totalling nothing",
         [](auto& f) { f["offer_items_probability"][2] = {0, 0, 0, 0, 0, 0, 0, 0}; }},
        {"more items an offer than there are", [](auto& f) { f["offer_select_item_number"][0][2] = 9; }},
        {"a count without a weight", [](auto& f) { f["offer_select_item_number_probability"][0].erase(0); }},
        {"a set without counts", [](auto& f) { f["offer_select_item_number"].erase(0); }},
    };
    for (const auto& [what, breakIt] : broken) {
        auto file = shipped;
        breakIt(file);
        EXPECT_FALSE(readOfferTables(file, 3)) << what;
    }
}

OfferTables tables(std::vector<int> types, std::vector<int> values, std::vector<int> weights,
                   std::vector<int> numbers, std::vector<int> numberWeights) {
    return {std::move(types),
            std::move(values),
            {std::move(weights)},
            {std::move(numbers)},
            {std::move(numberWeights)}};
}

TEST(TopCashRules, AnOfferIsItsCashTimesItsMultipliersIn64Bits) {
    const auto t = tables({1, 1, 2, 2, 1}, {3, 5, 2, 2, 2'000'000'000}, {1, 1, 1, 1, 1}, {2}, {1});
    EXPECT_EQ(offerValue(t, {0, 1, 2, 3}), 32);
    EXPECT_EQ(offerValue(t, {2, 3}), 0);
    EXPECT_EQ(offerValue(t, {}), 0);
    // 2,000,000,000 x 2 x 2 does not fit 32 bits.
    EXPECT_EQ(offerValue(t, {4, 2, 3}), 8'000'000'000);
    EXPECT_EQ(cashBonusLevel(40 * 180, 180), 2);
    EXPECT_EQ(cashBonusLevel(20 * 180, 180), 1);
    EXPECT_EQ(cashBonusLevel(10 * 180, 180), 0);
    EXPECT_EQ(cashBonusLevel(9 * 180, 180), -1);
}

// More items asked for than can be drawn: the count is capped, so the distinct draw ends.
TEST(TopCashRules, TheDistinctDrawEndsWhenTooFewItemsCanBeDrawn) {
    const auto t = tables({1, 1, 1, 2}, {1, 2, 3, 2}, {0, 4, 0, 1}, {4}, {1});
    engine::Random random(5);
    EXPECT_EQ(drawItemNumber(t, 0, random), 2);
    const auto items = drawOfferItems(t.itemsProbability[0], 4, random);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0], items[1]);
    for (int j : items)
        EXPECT_TRUE(j == 1 || j == 3);
}

// A bonus held at a cut is played out from its kept text: one offer drawn and taken, in coins; a
// text that cannot be drawn from safely pays nothing.
TEST(TopCashRules, AHeldBonusIsPlayedOutFromItsTextAsOneTakenOffer) {
    engine::Random random(5);
    // Items 1 (cash 2) and 3 (x2) are the only ones of weight: every offer is worth 4 bets.
    const auto t = tables({1, 1, 1, 2}, {1, 2, 3, 2}, {0, 4, 0, 1}, {4}, {1});
    EXPECT_EQ(settleHeldCashBonus(heldCashBonusText(50, t), random), 200);
    auto twoSets = t;
    twoSets.itemsProbability.push_back({1, 1, 1, 1});
    auto shortValues = t;
    shortValues.itemsValue.pop_back();
    auto countsWithoutWeights = t;
    countsWithoutWeights.selectItemNumberProbability = {{}};
    for (const auto& bad : {heldCashBonusText(-50, t), heldCashBonusText(50, twoSets),
                            heldCashBonusText(50, shortValues), heldCashBonusText(50, countsWithoutWeights),
                            std::string(R"({"totalBet": 50})"), std::string("not json")})
        EXPECT_EQ(settleHeldCashBonus(bad, random), -1) << bad;
}

TEST(TopCashRules, TheBonusStartsOnlyFromTheThirdReelsCentre) {
    const std::vector<SymbolEntity> symbols{
        {0, "normal", 1, {"ghost"}}, {1, "bonus", 1, {"bonus"}}, {2, "normal", 1, {"seven"}}};
    EXPECT_TRUE(startsCashBonus(symbols, {{0, 2, 0}, {0, 2, 0}, {0, 1, 0}}));
    EXPECT_FALSE(startsCashBonus(symbols, {{0, 2, 0}, {0, 2, 0}, {1, 0, 1}}));
    EXPECT_FALSE(startsCashBonus(symbols, {{0, 1, 0}, {0, 1, 0}, {0, 2, 0}}));
}

// The best play takes an offer when it beats trying again: with offers worth 0 or 10 alike, four
// chances are worth 10 x (1 - 1/16).
TEST(TopCashRules, TheBonusIsWorthItsBestPlay) {
    const std::vector<std::pair<double, double>> offers{{0, 0.5}, {10, 0.5}};
    EXPECT_DOUBLE_EQ(bestPlayWorth(offers, 1), 5);
    EXPECT_DOUBLE_EQ(bestPlayWorth(offers), 10 * (1 - 1.0 / 16));
    // One cash item of 3 and a x2: drawn as a pair, whatever the order, the offer is 6.
    const auto t = tables({1, 1, 1, 2}, {3, 1, 1, 2}, {1, 0, 0, 1}, {2}, {1});
    const auto distribution = offerDistribution(t, 0);
    ASSERT_EQ(distribution.size(), 1u);
    EXPECT_DOUBLE_EQ(distribution[0].first, 6);
    EXPECT_DOUBLE_EQ(distribution[0].second, 1);
}

class TopCashSymbols : public testsupport::DownloadedSymbolsTest<TopCashSymbolEntityManager> {
protected:
    TopCashSymbols() : DownloadedSymbolsTest(sceneName) {}
};

// The reels and the offers take one set; two centre sevens or wilds anticipate the third reel.
TEST_F(TopCashSymbols, TheOffersTakeTheSetOfTheReels) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    file["offer_items_probability"][std::size_t(0)][0] = 1234;
    const auto sets = fetchUnderShortWeights(file, [](TopCashSymbolEntityManager& table) {
        const auto set = std::size_t(table.selectedSetIndex);
        EXPECT_EQ(table.selectedOfferItemsProbability, table.offerItemsProbability[set]);
        EXPECT_EQ(table.selectedOfferSelectItemNumber, table.offerSelectItemNumber[set]);
        EXPECT_EQ(table.selectedOfferSelectItemNumberProbability,
                  table.offerSelectItemNumberProbability[set]);
    });
    EXPECT_EQ(sets, (std::set<int>{0, 1}));
    auto table = TopCashSymbolEntityManager::Instance();
    EXPECT_EQ(table->specialSymbolCntBeforeLine({{0, 1, 0}, {0, 2, 0}}), 2);
    EXPECT_EQ(table->specialSymbolCntBeforeLine({{0, 1, 0}, {0, 3, 0}}), 1);
}

// The board's pictures show the built-in items: a download with others is refused and deleted.
TEST_F(TopCashSymbols, ADownloadWithOtherItemsThanTheBoardIsRefused) {
    const auto shipped = SymbolEntityManager::builtInJsonForScene(sceneName);
    auto file = shipped;
    file["offer_items_value"][0] = 500;
    auto table = fetch(file);
    EXPECT_EQ(table->offerItemsValue[0], shipped["offer_items_value"][0].get<int>());
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    engine::Log::resetErrors();
}

} // namespace
} // namespace reels3::top_cash
