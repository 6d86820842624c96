// A machine whose art comes as a package, entered with a kept package file that is damaged: the
// machine scene deletes the file and takes the player back to the lobby, where the next tap on the
// machine downloads the package again.
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/lobby/lobby_scene.h"
#include "platform/temp_folder.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(MachinePackagePlaythrough, ADamagedPackageIsDeletedAndThePlayerIsBackInTheLobby) {
    playtest::installGameHooks();
    platform::testing::TempFolder folder;
    playtest::Options options;
    options.seed = 4;
    options.dataFolder = folder.path();
    playtest::Driver driver(options);
    driver.setInt("level", 22);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    // A package cut short by a crash while it was kept: the lobby takes it for the machine's art.
    const auto package = frame::SceneAssetDownloader::Instance()->assetPath("burningrewind");
    ASSERT_FALSE(package.empty());
    std::filesystem::create_directories(package.parent_path());
    {
        std::ofstream file(package, std::ios::binary);
        file << "PK\x03\x04 not a whole archive";
    }
    ASSERT_TRUE(frame::SceneAssetDownloader::Instance()->assetExist("burningrewind"));

    driver.drag("Content/Machine6", "Content/Machine6", {-400, 0});
    driver.wait(1);
    bool reachedMachine = false;
    try {
        reachedMachine = testsupport::enterMachine(driver, "BurningRewind") == "Slot33_2\n";
    } catch (const playtest::Failure&) {
        // The scene may leave again before the word sees it up.
    }
    for (int step = 0; step < 60 * 10 && driver.sceneName() != frame::homePageScene; ++step)
        driver.steps(1);
    EXPECT_EQ(driver.sceneName(), frame::homePageScene) << "entered: " << reachedMachine;
    EXPECT_FALSE(std::filesystem::exists(package)) << "the damaged package is kept";
    EXPECT_FALSE(frame::SceneAssetDownloader::Instance()->assetExist("burningrewind"));
    driver.wait(2);
    driver.check();
    driver.quit();
}

} // namespace
