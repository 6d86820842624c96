#pragma once

// A bonus machine's symbol table in a test world, reading a download the test writes first.
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"
#include "reels3/rtp_strategy_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace testsupport {

template <class Manager>
class DownloadedSymbolsTest : public GameTest {
protected:
    explicit DownloadedSymbolsTest(std::string scene) : scene_(std::move(scene)) {}

    void SetUp() override {
        GameTest::SetUp();
        world.createRoot("Canvas");
        reels3::RTPStrategyController::Instance()->loadJSON();
    }
    std::filesystem::path downloaded() const {
        return frame::FileDownloadController::savedLocation(scene_ + "_online");
    }
    // Writes the file as the machine's download and has the table read it.
    engine::Ref<Manager> fetch(const nlohmann::json& file) {
        EXPECT_TRUE(platform::writeFileAtomically(downloaded(), file.dump()));
        auto table = Manager::Instance();
        table->fetchSymbolDataForScene(scene_);
        return table;
    }
    // Reads the file again and again under a strategy whose weights leave half the draws without a
    // set: such a draw plays set 0 and the next read draws again, so a theme that read the day's
    // index twice would now and then take its tables from another set than its reels. Runs `check`
    // after each read and returns the sets the reads chose.
    std::set<int> fetchUnderShortWeights(const nlohmann::json& file,
                                         const std::function<void(Manager&)>& check) {
        reels3::RTPStrategyController::Instance()->setupStrategie(
            R"({"strategies": [{"probability": [0, 0.5, 0]}]})");
        std::set<int> sets;
        for (int read = 0; read < 24; ++read) {
            prefs().deleteKey("todaysWheelIndex");
            auto table = fetch(file);
            sets.insert(table->selectedSetIndex);
            check(*table);
        }
        return sets;
    }

private:
    std::string scene_;
};

} // namespace testsupport
