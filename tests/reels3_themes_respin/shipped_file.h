#pragma once

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/game_test.h"
#include "reels3/machine_config.h"
#include "reels3/rtp_strategy_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// The baked machine file "json/<scene>" as the game ships it, or null.
inline nlohmann::json shippedMachineFile(std::string_view sceneName) {
    engine::World world;
    auto& resources = engine::resources(world);
    if (!resources.mount(SLOTS_RESOURCE_DIR)) return nullptr;
    auto text = resources.text("json/" + std::string(sceneName));
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

// The shipped machine file read as the game reads it; a file that fails the check fails the test.
inline reels3::MachineConfig shippedMachineConfig(std::string_view sceneName) {
    auto config = reels3::readMachineConfig(shippedMachineFile(sceneName));
    EXPECT_TRUE(config) << sceneName << ": " << config.error();
    return config ? *config : reels3::MachineConfig{};
}

// A machine scene's "Canvas" and day's strategy, for reading a theme's file; `downloaded()` is where
// a downloaded copy of the scene's file goes.
class ThemeFileTest : public GameTest {
protected:
    explicit ThemeFileTest(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    void SetUp() override {
        GameTest::SetUp();
        world.createRoot("Canvas");
        reels3::RTPStrategyController::Instance()->loadJSON();
    }
    std::filesystem::path downloaded() const {
        return frame::FileDownloadController::savedLocation(sceneName_ + "_online");
    }

private:
    std::string sceneName_;
};

} // namespace testsupport
