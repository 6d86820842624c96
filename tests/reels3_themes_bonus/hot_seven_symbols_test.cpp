/*
 * Reads the machine's symbol table from downloads written by the tests, and checks that the
 * selected wheel weights and multipliers belong to the set chosen for the reels. It also checks
 * that a download altering a wheel multiplier gives way to the built-in file.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"

#include "downloaded_symbols_test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace reels3::hot_seven {
namespace {

class HotSevenSymbols : public testsupport::DownloadedSymbolsTest<HotSevenSymbolEntityManager> {
protected:
    HotSevenSymbols() : DownloadedSymbolsTest(sceneName) {}
};

// The reels and the wheel take one set: the one the read chose.
TEST_F(HotSevenSymbols, TheWheelTakesTheSetOfTheReels) {
    auto file = SymbolEntityManager::builtInJsonForScene(sceneName);
    // Makes set 0's weights unlike the shipped ones, so that a mix-up with another set is easier
    // to notice.
    file["luckyWheelProbability"][std::size_t(0)][0] = 1234;
    const auto sets = fetchUnderShortWeights(file, [](HotSevenSymbolEntityManager& table) {
        const auto set = std::size_t(table.selectedSetIndex);
        ASSERT_EQ(table.SelectedLuckyWheelProbability.size(), 20u);
        EXPECT_EQ(table.SelectedLuckyWheelProbability, table.luckyWheelProbability[set]);
        EXPECT_EQ(table.SelectedLuckyWheelMultiplier, table.luckyWheelMultiplier[set]);
    });
    // Set 1 has weight 0.5, the other half of the draws falls back to set 0, and set 2 has weight
    // 0.
    EXPECT_EQ(sets, (std::set<int>{0, 1}));
    auto table = HotSevenSymbolEntityManager::Instance();
    EXPECT_EQ(table->animationLevel, (std::vector<int>{10, 20, 40, 65536}));
}

// A download whose wheel would pay other multipliers than its art shows is refused and deleted.
TEST_F(HotSevenSymbols, ADownloadWithOtherMultipliersThanTheArtIsRefused) {
    const auto shipped = SymbolEntityManager::builtInJsonForScene(sceneName);
    auto file = shipped;
    // Every set gets the same change, so the sets still agree with each other and only the
    // comparison with the art can refuse the file.
    for (auto& set : file["luckyWheelMultiplier"])
        set[9] = 1000;
    auto table = fetch(file);
    EXPECT_EQ(table->SelectedLuckyWheelMultiplier[9],
              shipped["luckyWheelMultiplier"][0][9].template get<int>());
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    engine::Log::resetErrors();
}

} // namespace
} // namespace reels3::hot_seven
