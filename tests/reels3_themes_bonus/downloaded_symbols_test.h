#pragma once

// A bonus machine's symbol table in a test world, reading a download the test writes first.
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"
#include "reels3/rtp_strategy_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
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

private:
    std::string scene_;
};

} // namespace testsupport
