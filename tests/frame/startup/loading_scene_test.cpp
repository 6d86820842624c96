/*
 * Launches the loading scene and follows it until the lobby takes over. On the way the scene
 * creates the persistent services, starts the downloads, picks the language and chooses between a
 * long and a short wait. Tests prepare the server, the saved files and the preferences before
 * launch(), because the choice of wait is made as the scene starts. Some use a local server tree,
 * others a scripted client whose requests stay open until a test answers them. Further tests cover
 * the splash, the progress bar and the quit dialog.
 */
#include "engine/ui/ui_system.h"
#include "frame/application_controller.h"
#include "frame/downloads/download_test.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/language_service.h"
#include "frame/mes_view_handler.h"
#include "frame/mono_single.h"
#include "frame/startup/game_loading_script.h"
#include "frame/startup/loading_page_language_manager.h"
#include "frame/startup/loading_scene.h"
#include "frame/startup/quit_dialog.h"
#include "frame/ui_switch_manager.h"
#include "platform/preference_encodings.h"

namespace frame {
namespace {

// Has to match the scene name the loading script moves on to, or the wait for the lobby would run
// to its limit.
constexpr const char* lobby = "HomePage";

class LoadingSceneTest : public testsupport::DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        registerStartup(world);
        // The lobby is another part's; a bare stand-in is enough to land in.
        world.registerScene(lobby, [](engine::World& w) { w.createRoot("Lobby"); });
    }
    // Also runs one frame, so the script has started and its wait can be read. Times measured
    // afterwards leave that frame out.
    void launch() {
        world.loadSceneNow(loadingSceneName);
        steps(1);
    }
    std::string scene() { return world.activeScene().name(); }
    // Looks among the persistent roots, which outlast the change from loading scene to lobby.
    // Gives an empty reference when there is no such root.
    engine::Ref<engine::Node> serviceRoot() {
        for (auto& r : world.persistentScene().roots())
            if (r->name() == serviceRootName) return r;
        return {};
    }
    // Every file the start-up fetches is on the device and the country is known.
    void installEverything() {
        // A failed ASSERT leaves just this helper, not the calling test, which would then run on
        // with files missing.
        for (auto name : FileDownloadController::savedNames)
            ASSERT_TRUE(platform::writeFileAtomically(folder / (std::string(name) + ".json"), "{}"));
        // A missing country code alone is enough to make a launch take the long wait, so the files
        // are not sufficient.
        prefs().setString("countryCode", "US");
    }
    // Seconds from now until the lobby is the active scene.
    double secondsUntilLobby() {
        const double start = world.time().scaledTime;
        while (scene() != lobby && world.time().scaledTime - start < 30)
            world.step();
        return world.time().scaledTime - start;
    }
};

TEST_F(LoadingSceneTest, AFirstLaunchWithNothingOnTheServerReachesTheLobbyAfterFiveSeconds) {
    useBuiltinOrigin(serverTree.path());
    launch();
    EXPECT_EQ(scene(), loadingSceneName);
    auto script = world.findComponent<GameLoadingScript>();
    ASSERT_TRUE(script);
    EXPECT_EQ(script->waitSeconds(), GameLoadingScript::downloadWaitSeconds);
    EXPECT_EQ(prefs().getString("FirstLaunchForAdmob"), platform::longText(clock->now().ticks()));
    EXPECT_EQ(prefs().getInt("AppLaunchCcount"), 1);

    const double waited = secondsUntilLobby();
    // The lower bound is a little under 5 because launch() has already used up a frame of the
    // wait.
    EXPECT_GE(waited, 4.9);
    EXPECT_LT(waited, 5.3);

    // The service root came along with the services placed in advance and the downloader.
    auto services = serviceRoot();
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->get<MonoSingle>());
    EXPECT_TRUE(services->get<UISwitchManager>());
    EXPECT_TRUE(services->get<SceneAssetDownloader>());
    EXPECT_TRUE(services->get<FileDownloadController>());
    ASSERT_TRUE(services->get<ApplicationController>());
    EXPECT_EQ(services->get<ApplicationController>()->MessageView, quitDialogTemplate);
    // Nothing came down, and nothing was left behind.
    EXPECT_TRUE(savedFiles().empty());
    // The failed lookup must not store an empty or made-up country.
    EXPECT_FALSE(prefs().hasKey("countryCode"));
}

TEST_F(LoadingSceneTest, WithEverythingPresentOnlyTheStrategyIsFetchedAndTheWaitIsShort) {
    auto& client = useScriptedClient();
    services->settings.set(platform::setting::serverHost, "https://conf.example.invalid");
    installEverything();
    launch();
    EXPECT_EQ(world.findComponent<GameLoadingScript>()->waitSeconds(), GameLoadingScript::shortWaitSeconds);
    // Compares the whole list, so any second request fails the test too.
    EXPECT_EQ(client.urls, std::vector<std::string>{
                               "https://conf.example.invalid/slots/v3.3.0/conf/realisation_strategy.json"});
    const double waited = secondsUntilLobby();
    // Half a second is the short wait. The request is still unanswered here, so the move to the
    // lobby does not depend on it.
    EXPECT_GE(waited, 0.45);
    EXPECT_LT(waited, 0.8);
    // The fetch goes on in the lobby and lands there.
    client.answer(client.handles.front(), 200, "{\"fresh\":1}");
    steps(2);
    EXPECT_EQ(platform::readFile(folder / "realisation_strategy_online.json").value(), "{\"fresh\":1}");
}

TEST_F(LoadingSceneTest, WithNoServerHostALaterLaunchTakesTheShortWait) {
    serve("country/json", "{\"countryCode\":\"DE\"}");
    useBuiltinOrigin(serverTree.path());
    launch();
    EXPECT_EQ(world.findComponent<GameLoadingScript>()->waitSeconds(), GameLoadingScript::downloadWaitSeconds)
        << "a first launch looks up the country";
    secondsUntilLobby();
    // The lobby can be reached with transfers still running, so they are allowed to finish before
    // the country is read.
    ASSERT_TRUE(settle());
    EXPECT_EQ(prefs().getString("countryCode"), "DE");

    // The second launch runs in the same world. What differs is the saved country, and the wait
    // drops from long to short.
    launch();
    EXPECT_EQ(world.findComponent<GameLoadingScript>()->waitSeconds(), GameLoadingScript::shortWaitSeconds)
        << "no configuration is saved, and none is waited for";
    EXPECT_LT(secondsUntilLobby(), 0.8);
    // Still no files, so the short wait cannot have come from finding them on the device.
    EXPECT_TRUE(savedFiles().empty());
}

TEST_F(LoadingSceneTest, ALaterLaunchKeepsTheFirstLaunchTimeAndTheCount) {
    useScriptedClient();
    installEverything();
    // Values from an earlier launch. The scene fills these two in when they are absent and must
    // leave them as they are otherwise, so 7 does not become 8.
    prefs().setString("FirstLaunchForAdmob", "638000000000000000");
    prefs().setInt("AppLaunchCcount", 7);
    launch();
    EXPECT_EQ(prefs().getString("FirstLaunchForAdmob"), "638000000000000000");
    EXPECT_EQ(prefs().getInt("AppLaunchCcount"), 7);
}

TEST_F(LoadingSceneTest, TheDevicesLanguageBecomesTheGamesLanguage) {
    struct Case {
        platform::Language device;
        const char* name;
    };
    const Case cases[] = {{platform::Language::English, "English"},
                          {platform::Language::German, "German"},
                          {platform::Language::ChineseTraditional, "ChineseTraditional"},
                          {platform::Language::ChineseSimplified, "ChineseSimplified"},
                          {platform::Language::Korean, "Korean"}};
    for (const auto& c : cases) {
        // The language is asked for directly, without a launch, so these five cases test the
        // mapping alone. Japanese below goes through the whole scene to show that the result is
        // also applied.
        services->language = c.device;
        EXPECT_EQ(LoadingPageLanguageManager::getCurrentLanguage(), c.name);
    }
    useScriptedClient();
    services->language = platform::Language::Japanese;
    launch();
    EXPECT_EQ(Language::LanguageService::Instance().Language().Name, "Japanese");
}

TEST_F(LoadingSceneTest, TheSplashWidensOnlyForScreensWiderThanIt) {
    useScriptedClient();
    struct Case {
        engine::Vec2 screen;
        float scale;
    };
    // The splash is 1920 x 864 units, 20:9.
    for (const Case c :
         {Case{{1280, 720}, 1}, Case{{1024, 768}, 1}, Case{{2400, 1080}, 1}, Case{{3840, 1080}, 1.6f}}) {
        // Set before launching, since the scene fits the splash to the screen as it starts. The
        // script is looked up again after each launch.
        engine::ui(world).setScreenSize(c.screen);
        launch();
        auto script = world.findComponent<GameLoadingScript>();
        // 3840 x 1080 is 3.556 wide to 1 high and the splash 2.222 to 1, which gives 1.6. At 1024
        // x 768 the ratio is below 1 and the scale stays at 1, so the splash is not shrunk. Both
        // axes take the same factor, so the picture is not stretched.
        EXPECT_NEAR(script->ImageRT->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(script->ImageRT->localScale().y, c.scale, 1e-4f);
        EXPECT_EQ(script->ImageRT->localScale().z, 1);
    }
}

TEST_F(LoadingSceneTest, TheProgressBarFillsOverTheWait) {
    useBuiltinOrigin(serverTree.path());
    launch();
    auto bar = world.findComponent<GameLoadingScript>()->progressBar;
    ASSERT_TRUE(bar);
    // Half of the 5 second wait gives 0.45 and not 0.5, in line with a bar that climbs to 0.9 over
    // the wait. After 4.95 seconds that comes to about 0.89, which the last check allows for.
    seconds(2.5);
    EXPECT_NEAR(bar->progress(), 0.45f, 0.02f);
    seconds(2.45);
    EXPECT_GT(bar->progress(), 0.85f);
}

TEST_F(LoadingSceneTest, BackOpensTheQuitDialogAndNoClosesIt) {
    useScriptedClient();
    installEverything();
    launch();
    engine::ui(world).backKey();
    steps(2);
    auto app = ApplicationController::Instance();
    ASSERT_TRUE(app->shownView);
    auto dialog = app->shownView->get<MesViewHandler>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title->text(), "EXIT?");
    EXPECT_EQ(dialog->detail->text(), "Are you sure you want to leave the game?");
    EXPECT_EQ(dialog->OkbuttonTitle->text(), "YES");
    EXPECT_EQ(dialog->CancelbuttonTitle->text(), "NO");
    EXPECT_FALSE(app->shownView->findDeep("Close")) << "the question must be answered";
    // The open dialog stops scaled time, and answering NO has to bring it back to 1.
    EXPECT_EQ(world.timeScale(), 0);

    // The NO button, tapped where it is drawn.
    auto no = app->shownView->findDeep("Cancel");
    ASSERT_TRUE(no);
    // Gives any opening motion time to end, so the corners are read with the button at rest.
    seconds(0.5);
    auto& ui = engine::ui(world);
    // A 1280 x 720 screen shows the canvas one unit a pixel, its origin at the centre.
    const auto corners = no->worldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the button's centre. Adding 640
    // and 360, half the screen, moves the origin from the centre to the corner: a button centred
    // on (0, 0) would be tapped at (640, 360).
    const engine::Vec2 at{(corners[0].x + corners[2].x) / 2 + 640, (corners[0].y + corners[2].y) / 2 + 360};
    ui.pointerDown(0, at);
    // Press and release fall in different frames, as they do with a real finger.
    steps(1);
    ui.pointerUp(0, at);
    steps(2);
    EXPECT_FALSE(app->shownView);
    EXPECT_EQ(world.timeScale(), 1);
    // NO must close the dialog without asking the application to quit.
    EXPECT_FALSE(world.quitRequested());
}

} // namespace
} // namespace frame
