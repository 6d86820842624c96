// The loading screen prepares the lobby with exactly the textures the lobby shows in its first
// second on a first launch: none of them is left for the lobby's own steps to upload, and none is
// uploaded for nothing.
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/lobby/lobby_scene.h"
#include "support/playtest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Started {
    std::set<std::string> whilePreparing; // on the loading screen, after it was built
    std::set<std::string> byTheLobby;     // in the lobby's build step and its first second
};

// A first launch to a second into the lobby, the textures started on the way by their first picture;
// with `prepared` false the lobby is built unprepared, so every texture it needs is its own.
Started launchToTheLobby(bool prepared) {
    playtest::Driver driver;
    driver.start();
    auto& resources = engine::resources(driver.world());
    if (!prepared) resources.setScenePictures(frame::homePageScene, {});
    Started started;
    resources.onTextureStarted = [&](const std::string& picture) {
        const bool inLobby = driver.world().activeScene().name() == frame::homePageScene;
        (inLobby ? started.byTheLobby : started.whilePreparing).insert(picture);
    };
    for (int step = 0; step < 60 * 20 && driver.sceneName() != frame::homePageScene; ++step)
        driver.steps(1);
    EXPECT_EQ(driver.sceneName(), frame::homePageScene);
    driver.steps(60);
    resources.onTextureStarted = nullptr;
    return started;
}

} // namespace

TEST(LobbyPreparation, TheLoadingScreenUploadsExactlyWhatTheLobbyShowsAtOnce) {
    const Started unprepared = launchToTheLobby(false);
    ASSERT_FALSE(unprepared.byTheLobby.empty());
    EXPECT_TRUE(unprepared.whilePreparing.empty());

    const Started prepared = launchToTheLobby(true);
    EXPECT_EQ(prepared.whilePreparing, unprepared.byTheLobby);
    EXPECT_TRUE(prepared.byTheLobby.empty());
}
