/*
 * Puts machine files through the two steps they must pass before play: readMachineConfig turns
 * JSON into a config or an error, and checkMachineConfig then refuses a config that was read but
 * cannot be played. The tests start from the JSON of smallMachine, which passes both steps. Those
 * that need a broken file edit one place in it, so a refusal can be laid to that edit.
 */
#include "reels3/machine_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reels3 {
namespace {

// A small playable machine: ghost 0, symbols A 1, W 2 (wild x3); strips alternate symbol and ghost.
nlohmann::json smallMachine() {
    // This must stay playable as it stands, or the refusal cases would pass for the wrong reason.
    // Symbol 1 is normal yet carries a multiplier of 5, which lets a test see the reader put it
    // back to 1.
    return nlohmann::json::parse(R"({
      "symbols": [
        {"id": 0, "type": "normal", "category": ["ghost"]},
        {"id": 1, "type": "normal", "category": ["seven"], "wildMultiplier": 5},
        {"id": 2, "type": "wild", "category": ["wild"], "wildMultiplier": 3}
      ],
      "paylines": [[1, 1, 1]],
      "payways": [[1, 1, 1]],
      "paybacks": [10],
      "allWheels": [{"wheels": {"base_wheel": [[1, 0, 2, 0], [1, 0, 2, 0], [1, 0, 2, 0]]}}],
      "payways_multiply_wild_multiplier": [1],
      "allMaps": [{"probability": 0.5, "wheels": {"base_map": [[0, 3, 1, 0], [1, 1, 1, 1], [1, 0, 0, 0]]}}],
      "window": {"width": 3, "height": 3}
    })");
}

TEST(MachineConfig, ReadsTheCommonKeys) {
    auto config = readMachineConfig(smallMachine());
    ASSERT_TRUE(config) << config.error();
    EXPECT_TRUE(checkMachineConfig(*config)) << checkMachineConfig(*config).error();
    // Only a wild keeps its multiplier.
    EXPECT_EQ(config->symbols[1].wildMultiplier, 1);
    EXPECT_EQ(config->symbols[2].wildMultiplier, 3);
    EXPECT_EQ(config->ghostIdx, 0);
    EXPECT_EQ(config->payways_multiply_wild_multiplier, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(config->allMaps[0].probability, 0.5f);
    // A stop list repeats each strip position as often as its weight says: weights 0, 3, 1, 0 give
    // position 1 three times and position 2 once.
    EXPECT_EQ(stopListFor(config->allMaps[0].base_map[0]), (std::vector<int>{1, 1, 1, 2}));
}

TEST(MachineConfig, AnIndexWithoutASetPlaysSetZero) {
    auto config = readMachineConfig(smallMachine());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->setFor(0), 0);
    // The file has a single set, so index 2 lies past the end and -1 before the start; both fall
    // back to set 0.
    EXPECT_EQ(config->setFor(2), 0);
    EXPECT_EQ(config->setFor(-1), 0);
}

TEST(MachineConfig, TheGhostIsTheFirstSymbolCategorisedSo) {
    auto file = smallMachine();
    file["symbols"][0]["category"] = {"bar"};
    auto config = readMachineConfig(file);
    ASSERT_TRUE(config);
    // With no ghost category left the index is still 0, so ghostIdx alone cannot tell whether a
    // machine has a ghost.
    EXPECT_EQ(config->ghostIdx, 0);
    // Without a ghost the strips cannot alternate, so the file is not playable.
    EXPECT_FALSE(checkMachineConfig(*config));
}

TEST(MachineConfig, UnplayableFilesAreRefused) {
    using Edit = void (*)(nlohmann::json&);
    struct Case {
        const char* what;
        Edit edit;
        // False means that reading itself fails; true means that the file reads well and only
        // checkMachineConfig turns it down.
        bool readable;
    };
    // The ids and sizes beyond the int range would look valid if cut to 32 bits: 4294967296
    // becomes 0 and 4294967299 becomes 3. The pay of 1e39 is above the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {"no paybacks", [](nlohmann::json& f) { f.erase("paybacks"); }, false},
        {"no window", [](nlohmann::json& f) { f.erase("window"); }, false},
        {"a set without base_map", [](nlohmann::json& f) { f["allMaps"][0]["wheels"].erase("base_map"); },
         false},
        {"text in a strip", [](nlohmann::json& f) { f["allWheels"][0]["wheels"]["base_wheel"][0][0] = "x"; },
         false},
        {"a short pay list", [](nlohmann::json& f) { f["paybacks"] = nlohmann::json::array(); }, true},
        {"an id out of range", [](nlohmann::json& f) { f["payways"][0][0] = 7; }, true},
        {"an id off its position", [](nlohmann::json& f) { f["symbols"][2]["id"] = 5; }, true},
        {"a row out of range", [](nlohmann::json& f) { f["paylines"][0][2] = 3; }, true},
        {"a 5x3 window", [](nlohmann::json& f) { f["window"]["width"] = 5; }, true},
        {"an odd strip",
         [](nlohmann::json& f) {
             // Strips are loops, so with three entries the 2 at the end meets the 1 at the start.
             f["allWheels"][0]["wheels"]["base_wheel"][1] = {1, 0, 2};
         },
         true},
        {"two symbols in a row",
         [](nlohmann::json& f) {
             f["allWheels"][0]["wheels"]["base_wheel"][1] = {1, 2, 0, 0};
         },
         true},
        {"weights of another length",
         [](nlohmann::json& f) {
             f["allMaps"][0]["wheels"]["base_map"][2] = {1, 1};
         },
         true},
        {"a negative weight",
         [](nlohmann::json& f) {
             // The sum is still 1, so a look at the total alone would miss the negative entry.
             f["allMaps"][0]["wheels"]["base_map"][2] = {2, -1, 0, 0};
         },
         true},
        {"weights of zero",
         [](nlohmann::json& f) {
             f["allMaps"][0]["wheels"]["base_map"][2] = {0, 0, 0, 0};
         },
         true},
        {"huge weights",
         [](nlohmann::json& f) {
             // With one list entry per unit of weight, this reel's stop list would need 1,100,000
             // entries.
             f["allMaps"][0]["wheels"]["base_map"][2] = {900'000, 200'000, 0, 0};
         },
         true},
        {"a weight set missing", [](nlohmann::json& f) { f["allWheels"].push_back(f["allWheels"][0]); },
         true},
        {"an id beyond the int range", [](nlohmann::json& f) { f["symbols"][0]["id"] = 4294967296LL; },
         false},
        {"a strip entry beyond the int range",
         [](nlohmann::json& f) { f["allWheels"][0]["wheels"]["base_wheel"][0][0] = 4294967297LL; }, false},
        {"a window beyond the int range", [](nlohmann::json& f) { f["window"]["width"] = 4294967299LL; },
         false},
        {"an endless pay", [](nlohmann::json& f) { f["paybacks"][0] = 1e39; }, true},
    };
    for (const auto& c : cases) {
        auto file = smallMachine();
        c.edit(file);
        auto config = readMachineConfig(file);
        ASSERT_EQ(static_cast<bool>(config), c.readable) << c.what;
        if (config) {
            EXPECT_FALSE(checkMachineConfig(*config)) << c.what;
        }
    }
}

} // namespace
} // namespace reels3
