/*
 * Exercises how a machine's symbol table picks its source and its set, and how a scene name leads
 * to its table object. A downloaded file is used when it passes the checks; otherwise the built-in
 * one is read and the download is deleted. The tests write the download first, then fetch, then
 * tell the two sources apart by a changed first payback.
 */
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"
#include "reels3/symbol_entity_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reels3 {
namespace {

// A theme table that reads the shipped HotSeven file and, like a theme, checks a key of its own.
class TestSymbolTable : public SceneRoleFactory<TestSymbolTable, SymbolEntityManager> {
public:
    int dayIndex = 0;
    void fetchSymbolDataForScene(std::string_view sceneName) override { readConfiguration(sceneName); }

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override {
        // A failure here refuses the whole file, even when the shared keys are sound.
        if (!root.contains("luckyWheelMultiplier")) return engine::failure("no wheel");
        return {};
    }
    // The test sets this index directly, so the chosen set doesn't depend on a draw.
    int strategyIndex() override { return dayIndex; }
};

class SymbolEntityManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        world.createRoot("Canvas");
    }
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    void download(const std::string& text) {
        ASSERT_TRUE(platform::writeFileAtomically(
            frame::FileDownloadController::savedLocation("HotSeven_online"), text));
    }
    engine::Ref<TestSymbolTable> fetch(int dayIndex) {
        auto table = TestSymbolTable::Instance();
        // Must come before the fetch, because the set is chosen during the read.
        table->dayIndex = dayIndex;
        table->fetchSymbolDataForScene("HotSeven");
        return table;
    }
};

TEST_F(SymbolEntityManagerTest, APlayableDownloadIsRead) {
    auto file = SymbolEntityManager::builtInJsonForScene("HotSeven");
    ASSERT_TRUE(file.is_object());
    // The marker 77 shows that the values came from the download and not from the built-in file.
    file["paybacks"][0] = 77;
    download(file.dump());
    auto table = fetch(1);
    EXPECT_FLOAT_EQ(table->paybacks[0], 77.f);
    EXPECT_EQ(table->selectedSetIndex, 1);
    ASSERT_EQ(table->wheelIndexLocateList.size(), 3u);
    // The stop lists must come from set 1, the same set the index selected, not from set 0.
    EXPECT_EQ(table->wheelIndexLocateList[0], stopListFor(table->allMaps[1].base_map[0]));
}

TEST_F(SymbolEntityManagerTest, AnUnplayableDownloadFallsBackToTheBuiltInFile) {
    const float shipped = SymbolEntityManager::builtInJsonForScene("HotSeven")["paybacks"][0].get<float>();
    auto lacking = SymbolEntityManager::builtInJsonForScene("HotSeven");
    lacking.erase("luckyWheelMultiplier");
    lacking["paybacks"][0] = 77;
    auto shortSets = SymbolEntityManager::builtInJsonForScene("HotSeven");
    // Drops the element at index 2, leaving allMaps one set short of what the file shipped with.
    shortSets["allMaps"].erase(2);
    shortSets["paybacks"][0] = 77;
    // In order: broken syntax, no keys at all, the theme's own key missing, and one set too few.
    // The last two also carry 77, so accepting either would show in the payback.
    for (const std::string& text :
         {std::string("{ not json"), std::string("{}"), lacking.dump(), shortSets.dump()}) {
        download(text);
        auto table = fetch(0);
        EXPECT_FLOAT_EQ(table->paybacks[0], shipped) << text.substr(0, 40);
        // Gone, so that the downloader fetches it again.
        EXPECT_FALSE(platform::readFile(frame::FileDownloadController::savedLocation("HotSeven_online")));
    }
}

TEST_F(SymbolEntityManagerTest, ADayIndexWithoutASetPlaysSetZero) {
    // No set has index 5, so the read falls back to set 0 instead of indexing past the end.
    auto table = fetch(5);
    EXPECT_EQ(table->selectedSetIndex, 0);
    EXPECT_EQ(table->selectedMap.base_map, table->allMaps[0].base_map);
}

TEST_F(SymbolEntityManagerTest, SelectorsGiveTheThemeOfTheExactSceneName) {
    SymbolEntityManager::themes().add<TestSymbolTable>("TestMachine");
    auto first = SymbolEntityManager::SymbolManagerForScene("TestMachine");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, SymbolEntityManager::SymbolManagerForScene("TestMachine"));
    EXPECT_EQ(first->owner().name(), "Canvas");
    // The lookup is case-sensitive, and an unregistered name gives an empty reference.
    EXPECT_FALSE(SymbolEntityManager::SymbolManagerForScene("testmachine"));

    // The next machine scene gets an object of its own, on its own canvas.
    engine::destroy(world.find("Canvas"));
    world.step();
    auto canvas = world.createRoot("Canvas");
    auto next = SymbolEntityManager::SymbolManagerForScene("TestMachine");
    ASSERT_TRUE(next);
    // Both canvases are named Canvas, so the node itself is compared; a table kept from the old
    // scene would fail here.
    EXPECT_EQ(next->node(), canvas);
}

} // namespace
} // namespace reels3
