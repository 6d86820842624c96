/*
 * Reads a classic machine's symbols, paylines and wheel sets from JSON and checks what is
 * accepted, refused or replaced. Tests start from a fresh parse of the built-in document and edit
 * that copy. Some call readSymbolTables and checkChosenSet directly; others go through the shared
 * SymbolManager, which keeps its result in tables and selectedWheel until the next load. The last
 * test places a file where downloads are saved and watches the manager choose between it and the
 * built-in copy.
 */
#include "classic/config/symbol_manager.h"
#include "classic/config/symbol_tables_reader.h"
#include "engine/assets/json_reader.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <functional>

namespace classic {
namespace {

using nlohmann::json;

class ClassicTablesTest : public testsupport::GameTest {
protected:
    static constexpr const char* scene = "magic paradise";

    // Parses again on each call and returns by value, so a test can damage its document without
    // affecting the next case.
    json builtIn() {
        auto text = engine::resources(world).text(std::string("json/") + scene);
        EXPECT_TRUE(text);
        return *engine::parseJson(*text);
    }
    // The saved name is the scene with "_online" added, here "magic paradise_online". It has to
    // match the name the manager looks up, or a download written by the test would go unnoticed.
    std::filesystem::path downloaded() const {
        return frame::FileDownloadController::savedLocation(std::string(scene) + "_online");
    }
    void download(const std::string& text) { ASSERT_TRUE(platform::writeFileAtomically(downloaded(), text)); }
    SymbolManager& manager() { return *SymbolManager::Instance(); }
};

TEST_F(ClassicTablesTest, TheBuiltInMachineLoadsWithItsShape) {
    auto tables = readSymbolTables(builtIn(), scene);
    ASSERT_TRUE(tables) << tables.error();
    EXPECT_EQ(tables->Symbols.size(), 12u);
    EXPECT_TRUE(tables->Symbols[0].isWild());
    EXPECT_EQ(tables->scatterSymbolsList, std::vector<int>{9});
    EXPECT_TRUE(tables->Symbols[9].paysAnywhere());
    EXPECT_EQ(tables->paylines.size(), 20u);
    EXPECT_EQ(tables->allWheels.size(), 3u);
    EXPECT_EQ(tables->freeSpinNum->size(), 6u);
    for (const auto& set : tables->allWheels) {
        // The built-in sets have two strip groups each, base_wheel and freespin_wheel, which makes
        // them free-spin wheels.
        EXPECT_EQ(set.kind, WheelKind::FreeSpinWheel);
        EXPECT_TRUE(checkChosenSet(*tables, set));
    }
    // Every wild pays with the first symbol's row.
    for (int id : {10, 11})
        EXPECT_EQ(tables->Symbols[id].paytable, tables->Symbols[0].paytable);
}

TEST_F(ClassicTablesTest, TheFirstSetsKeyCountDecidesTheKindOfEverySet) {
    // The first number is how many keys the first set's "wheels" object ends up with.
    for (auto [keys, kind] : {std::pair{2, WheelKind::FreeSpinWheel},
                              {3, WheelKind::ReSpinWheel},
                              {4, WheelKind::WildStreakReSpinWheel}}) {
        auto document = builtIn();
        auto& sets = document["allWheels"];
        const auto base = sets[0]["wheels"]["base_wheel"];
        const char* extra[] = {"respin_wheel", "wildstreak_wheel"};
        // With 3 keys the loop adds respin_wheel, with 4 also wildstreak_wheel, and with 2 it does
        // not run. A copy of the base strips gives the added groups a valid shape.
        for (int k = 2; k < keys; ++k)
            sets[0]["wheels"][extra[k - 2]] = base;
        auto tables = readSymbolTables(document, scene);
        ASSERT_TRUE(tables) << tables.error();
        for (const auto& set : tables->allWheels)
            EXPECT_EQ(set.kind, kind) << keys;
        // The first set carries every strip its kind has; the later ones lack the extra strips, which
        // only matters when one of them is played.
        EXPECT_TRUE(checkChosenSet(*tables, tables->allWheels[0]));
        // Set 1 keeps its two groups but takes the kind of set 0, so it passes the check when that
        // kind needs no more than two.
        EXPECT_EQ(bool(checkChosenSet(*tables, tables->allWheels[1])), keys == 2) << keys;
    }
}

TEST_F(ClassicTablesTest, ABrokenDocumentIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
    };
    // Each of these edits makes the reader refuse the whole document. Some sit just past a limit:
    // the window has rows 0 to 2, so a payline entry of 3 falls below it, and one more entry turns
    // a pay row of six into seven.
    const Case cases[] = {
        {"no symbols", [](json& d) { d["symbols"] = json::array(); }},
        {"an id that is not the position", [](json& d) { d["symbols"][3]["id"] = 7; }},
        {"a pay row of 7", [](json& d) { d["symbols"][2]["paytable"].push_back(1); }},
        {"no scatter", [](json& d) { d["symbols"][9]["type"] = "normal"; }},
        {"a payline of four", [](json& d) { d["paylines"][4].erase(0); }},
        {"a payline below the window", [](json& d) { d["paylines"][2][3] = 3; }},
        {"no paylines", [](json& d) { d["paylines"] = json::array(); }},
        {"no sets", [](json& d) { d["allWheels"] = json::array(); }},
        {"a window of four reels", [](json& d) { d["window"]["width"] = 4; }},
        {"a short award table", [](json& d) { d["freeSpinNum"].erase(5); }},
        {"a short multiplier table",
         [](json& d) {
             d["freeSpinMultipilier"] = json::array({1, 1});
         }},
        {"a maximum below an award", [](json& d) { d["maxFreeSpin"] = 10; }},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps one edit from hiding the effect of the next.
        auto document = builtIn();
        c.breakIt(document);
        EXPECT_FALSE(readSymbolTables(document, scene)) << c.what;
    }

    // Damage inside a strip does not stop the document from being read. It shows when the damaged
    // set is checked, so set 0 fails while set 1 of the same document still passes.
    const Case badStrips[] = {
        {"a strip shorter than the window",
         [](json& d) {
             // Two symbols cannot fill the three rows of the window on reel 2.
             d["allWheels"][0]["wheels"]["base_wheel"][2] = {1, 2};
         }},
        {"an unknown symbol", [](json& d) { d["allWheels"][0]["wheels"]["freespin_wheel"][4][0] = 12; }},
        {"four strips", [](json& d) { d["allWheels"][0]["wheels"]["base_wheel"].erase(0); }},
    };
    for (const auto& c : badStrips) {
        auto document = builtIn();
        c.breakIt(document);
        auto tables = readSymbolTables(document, scene);
        ASSERT_TRUE(tables) << c.what;
        EXPECT_FALSE(checkChosenSet(*tables, tables->allWheels[0])) << c.what;
        EXPECT_TRUE(checkChosenSet(*tables, tables->allWheels[1])) << c.what;
    }
}

TEST_F(ClassicTablesTest, ThePirateMachineHasNoFreeSpinTablesAndTheNextMachineReadsItsOwn) {
    auto document = builtIn();
    // The added group is a third key, yet the kind becomes PirateSpinWheel and not the ReSpinWheel
    // that a third key gives in the test above.
    for (auto& set : document["allWheels"])
        set["wheels"]["treasure_bonus_of_pirate"] = {{"select_item_number", 3},
                                                     {"candidate_multipliers", {2, 3}}};
    ASSERT_TRUE(manager().loadFromText(document.dump(), "pirate", 0));
    // The document still holds the free-spin arrays, so an empty table here means they were left
    // out on purpose for this machine.
    EXPECT_FALSE(manager().tables.freeSpinNum);
    EXPECT_FALSE(manager().tables.freeSpinMultipilier);
    EXPECT_EQ(manager().selectedWheel.kind, WheelKind::PirateSpinWheel);
    EXPECT_EQ(manager().selectedWheel.bonusDetail.select_item_number, 3);
    EXPECT_EQ(manager().selectedWheel.bonusDetail.candidate_multipliers, (std::vector<float>{2, 3}));

    // The manager is shared, so a second load has to replace what the pirate machine left behind,
    // including the missing tables.
    ASSERT_TRUE(manager().loadFromText(builtIn().dump(), scene, 0));
    EXPECT_TRUE(manager().tables.freeSpinNum);
}

TEST_F(ClassicTablesTest, TheStrategysIndexIsClampedIntoTheSets) {
    // With three sets the valid indices are 0 to 2: -3 is raised to 0 and 7 is lowered to 2, while
    // 0, 1 and 2 pass unchanged.
    for (auto [index, chosen] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        EXPECT_EQ(chosenSetIndex(index, 3), chosen);
        ASSERT_TRUE(manager().loadFromText(builtIn().dump(), scene, index));
        EXPECT_EQ(manager().selectedWheel.baseWheel, manager().tables.allWheels[chosen].baseWheel) << index;
    }
}

TEST_F(ClassicTablesTest, AGoodDownloadWinsAndABadOneIsDeletedForTheBuiltInCopy) {
    auto better = builtIn();
    // The last entry, 3, is the value that tells the download from the built-in copy.
    better["symbols"][1]["paytable"] = {0, 0, 0, 1, 2, 3};
    download(better.dump());
    ASSERT_TRUE(manager().fetchSymbolDataForScene(scene));
    EXPECT_EQ(manager().tables.Symbols[1].paytable[5], 3);
    EXPECT_TRUE(std::filesystem::exists(downloaded()));

    const auto builtInPay = builtIn()["symbols"][1]["paytable"][5].get<int>();
    auto shortStrip = builtIn();
    for (auto& set : shortStrip["allWheels"])
        set["wheels"]["base_wheel"][0] = json::array();
    // The three texts fail at successive stages: the first is not JSON, the second parses but
    // lacks the symbols, and the third reads well but has an empty strip. That strip is emptied in
    // each set, so the third fails whichever set is chosen.
    const std::vector<std::string> unusable{"not json", R"({"paylines": []})", shortStrip.dump()};
    for (const auto& text : unusable) {
        download(text);
        // The fetch still succeeds, because the built-in copy takes over once the bad file is
        // rejected and removed.
        ASSERT_TRUE(manager().fetchSymbolDataForScene(scene)) << text;
        EXPECT_EQ(manager().tables.Symbols[1].paytable[5], builtInPay) << text;
        EXPECT_FALSE(std::filesystem::exists(downloaded())) << text;
    }
}

} // namespace
} // namespace classic
