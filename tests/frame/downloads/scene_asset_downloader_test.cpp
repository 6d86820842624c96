/*
 * Checks the download of machine packages from the start of a request to the cached file, and what
 * the caller, the progress view and the analytics journal learn of it. Two fake callers stand at
 * the two entry points, and their records show which callback ran. The downloader polls its
 * request as the world is stepped, so an outcome appears some steps after the answer. The built-in
 * origin, a loopback server and a scripted client supply the good, broken and precisely timed
 * answers.
 */
#include "engine/ui/canvas.h"
#include "frame/downloads/download_progress.h"
#include "frame/downloads/download_test.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/startup/loading_scene.h"

namespace frame {
namespace {

using testsupport::LoopbackOrigin;

// The package the bake makes from content/packages/sample_machine.
constexpr const char* bakedPackage = "sample_machine";

// Stands in for a machine button: its progress view, and what it heard when.
class FakeEnterButton : public engine::Component {
public:
    engine::Ref<DownloadProgress> downloadIndicator;
    std::vector<std::string> heard;
    std::filesystem::path package;
    // Taken inside the callback, because a look at the disk after the test has settled could not
    // show whether the file came before the call.
    bool packageWasThere = false;

    void FinishDownloadAsset() {
        heard.push_back("finished");
        std::error_code ignored;
        // The error_code overload turns a file system error into false instead of an exception
        // thrown through the downloader.
        packageWasThere = std::filesystem::is_regular_file(package, ignored);
    }
    void FailedToDownloadAsset() {
        heard.push_back("failed");
        // DeActivity() shows "network error" and clears DidActivity, so the view can be started
        // again. The check covers a view that has already been destroyed.
        if (downloadIndicator) downloadIndicator->DeActivity();
    }
};

// Stands in for the carousel, which names its view and failure callback differently.
class FakeCarousel : public engine::Component {
public:
    engine::Ref<DownloadProgress> dp;
    int finished = 0;
    int failed = 0;
    void FinishDownloadAsset() { ++finished; }
    void FailedToDownload() { ++failed; }
};

class SceneAssetDownloaderTest : public testsupport::DownloadTest {
protected:
    engine::Ref<SceneAssetDownloader> downloader;
    engine::Ref<FakeEnterButton> button;
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        DownloadTest::SetUp();
        registerStartup(world);
        downloader = root->add<SceneAssetDownloader>();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>();
        button = canvas->addChild("MachineButton")->add<FakeEnterButton>();
        auto view = engine::resources(world).instantiate(downloadProgressTemplate, button->node());
        button->downloadIndicator = view->get<DownloadProgress>();
    }

    // Starts a button's download as the button does: the view first, then the download.
    void startFromButton(const std::string& name) {
        // The path must be set before the download starts, since FinishDownloadAsset() looks for
        // the file there.
        button->package = downloader->assetPath(name);
        button->downloadIndicator->activity();
        downloader->StartDownloadingAssetFormEnterController(name, button);
    }
    std::vector<std::string> packages() const {
        // filesUnder() gives an empty list for a folder that does not exist, so this works before
        // anything has been downloaded.
        return filesUnder(folder / SceneAssetDownloader::packageFolder);
    }
    std::string reported(const std::string& name, bool ok) const {
        // For "luckywild" and false this gives: analytics design "DownloadAsset:luckywild:failed".
        return "analytics design \"DownloadAsset:" + name + (ok ? ":succeed\"" : ":failed\"");
    }
};

TEST_F(SceneAssetDownloaderTest, TheBakedPackageComesDownIsCachedAndOpens) {
    useBuiltinOrigin(SLOTS_SERVER_DIR);
    EXPECT_FALSE(downloader->assetExist(bakedPackage));
    startFromButton(bakedPackage);
    ASSERT_TRUE(settle());

    EXPECT_EQ(button->heard, std::vector<std::string>{"finished"});
    EXPECT_TRUE(button->packageWasThere) << "the machine is told only once its package is on disk";
    EXPECT_EQ(button->downloadIndicator->progressText->text(), "100%");
    EXPECT_EQ(packages(), std::vector<std::string>{bakedPackage});
    EXPECT_TRUE(downloader->assetExist(bakedPackage));
    EXPECT_EQ(journal(), std::vector<std::string>{reported(bakedPackage, true)});

    auto package = downloader->openAsset(bakedPackage);
    ASSERT_TRUE(package);
    // Entries are listed without an extension, while text() below is asked for "info.json" with
    // one.
    EXPECT_EQ(package->names(), (std::vector<std::string>{"bg", "icon0", "info"}));
    auto background = package->sprite("bg");
    ASSERT_TRUE(background);
    EXPECT_GT(background->size.x, 0);
    EXPECT_NE(package->text("info.json").value_or("").find("\"sample_machine\""), std::string::npos);

    // Once cached, a start only takes the view away: no request, no callback, no report.
    outside->journal.clear();
    // The node is held separately so that the test can see both the node and the button's
    // reference to the view become empty.
    auto view = button->downloadIndicator->node();
    startFromButton(bakedPackage);
    EXPECT_EQ(services->http->pending(), 0u);
    steps(2);
    EXPECT_FALSE(view);
    EXPECT_FALSE(button->downloadIndicator);
    EXPECT_EQ(button->heard.size(), 1u);
    EXPECT_TRUE(journal().empty());
}

TEST_F(SceneAssetDownloaderTest, ANotFoundAnswerIsAFailureAndLeavesNoFile) {
    // The mended fault: a 404 page used to count as success although nothing was written.
    useBuiltinOrigin(serverTree.path());
    startFromButton("luckywild");
    ASSERT_TRUE(settle());
    EXPECT_EQ(button->heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(button->downloadIndicator->progressText->text(), "network error");
    EXPECT_FALSE(button->downloadIndicator->DidActivity) << "the next tap may start it again";
    EXPECT_TRUE(packages().empty());
    // Opening a package that was never saved gives an empty result, which a caller has to check
    // before use.
    EXPECT_FALSE(downloader->openAsset("luckywild"));
    EXPECT_EQ(journal(), std::vector<std::string>{reported("luckywild", false)});
}

TEST_F(SceneAssetDownloaderTest, BrokenTransfersOverTheNetworkFailTheSameWay) {
    LoopbackOrigin origin(serverTree.path());
    // Served now but fetched last, so that the same origin and client must still work after three
    // failures.
    serve("slots/conf/sliding777respin", "PK...");
    useHost(origin.host());
    // The name becomes the last part of the request path, so "stall" and "cut" reach the origin's
    // broken handlers and "missing" gets its 404.
    for (const char* name : {"missing", "stall", "cut"}) {
        SCOPED_TRACE(name);
        // Cleared on each round; otherwise the callbacks and reports of earlier names would add up
        // and the exact comparisons would fail.
        button->heard.clear();
        outside->journal.clear();
        startFromButton(name);
        ASSERT_TRUE(settle());
        EXPECT_EQ(button->heard, std::vector<std::string>{"failed"});
        EXPECT_EQ(button->downloadIndicator->progressText->text(), "network error");
        EXPECT_TRUE(packages().empty()) << "nothing, not even a temporary file, is left behind";
        EXPECT_EQ(journal(), std::vector<std::string>{reported(name, false)});
    }
    // And the lobby goes on: the next download through the same service works.
    button->heard.clear();
    startFromButton("sliding777respin");
    ASSERT_TRUE(settle());
    EXPECT_EQ(button->heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(platform::readFile(downloader->assetPath("sliding777respin")).value(), "PK...");
}

TEST_F(SceneAssetDownloaderTest, AStallOf500PollsFailsAndSlowProgressDoesNot) {
    auto& client = useScriptedClient();
    auto carousel = canvas->addChild("Carousel")->add<FakeCarousel>();
    downloader->StartDownloadingAssetFormIntroduceView("burningrewind", carousel);
    // Progress is set once and then stands still, so each later poll sees the same 300 bytes.
    client.setProgress(client.handles.back(), 300, 1000);
    // A poll comes every 0.05 s, so 500 of them take 25 s: 24.9 s is just short of the limit and
    // 25.2 s just past it.
    seconds(24.9);
    EXPECT_EQ(carousel->failed, 0);
    seconds(0.3);
    EXPECT_EQ(carousel->failed, 1) << "25 s of polls without progress";
    EXPECT_EQ(carousel->finished, 0);

    // Progress that moves once in every 495 polls never counts as a stall.
    downloader->StartDownloadingAssetFormIntroduceView("burningrewind", carousel);
    const auto handle = client.handles.back();
    for (std::uint64_t received = 1; received <= 4; ++received) {
        client.setProgress(handle, received, 1000);
        // Three steps make one poll, so each round is 495 polls, or 24.75 s. Four rounds last 99
        // s, far beyond the limit, and pass only if each new byte starts the count again.
        steps(495 * 3);
    }
    // The one failure is still that of the first download.
    EXPECT_EQ(carousel->failed, 1);
    client.answer(handle, 200, "PK");
    steps(6);
    EXPECT_EQ(carousel->finished, 1);
    EXPECT_TRUE(downloader->assetExist("burningrewind"));
}

TEST_F(SceneAssetDownloaderTest, ACallerThatIsGoneHearsNothing) {
    auto& client = useScriptedClient();
    startFromButton("luckywild");
    // The button goes while its request is still open, so the downloader must notice the empty
    // reference before it calls back. The file and the report do not depend on the caller.
    engine::destroy(button->node());
    steps(1);
    client.answer(client.handles.back(), 200, "PK");
    steps(6);
    EXPECT_TRUE(downloader->assetExist("luckywild")) << "the package is still worth keeping";
    EXPECT_EQ(journal(), std::vector<std::string>{reported("luckywild", true)});
}

TEST_F(SceneAssetDownloaderTest, NamesThatLeaveTheFolderAreRefused) {
    useBuiltinOrigin(SLOTS_SERVER_DIR);
    // One name climbs out of the package folder and one is an absolute path. assetPath() answers a
    // refused name with an empty path, and assetExist() must say no whatever lies at the place
    // named.
    for (const char* name : {"../preferences.db", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(downloader->assetPath(name).empty());
        EXPECT_FALSE(downloader->assetExist(name));
    }
}

TEST_F(SceneAssetDownloaderTest, TheQuietDownloadFetchesOnlyWhatIsMissing) {
    useBuiltinOrigin(SLOTS_SERVER_DIR);
    downloader->run(downloader->downloadAsset(bakedPackage));
    ASSERT_TRUE(settle());
    EXPECT_EQ(packages(), std::vector<std::string>{bakedPackage});
    EXPECT_TRUE(journal().empty()) << "no report, no callback";

    downloader->run(downloader->downloadAsset(bakedPackage));
    // Checked without a step in between: a started routine sends its request at once, so zero here
    // means that the cached package caused none.
    EXPECT_EQ(services->http->pending(), 0u);
    downloader->run(downloader->downloadAsset("missing"));
    ASSERT_TRUE(settle());
    // The failed download leaves the folder as it was, with the earlier package still in place.
    EXPECT_EQ(packages(), std::vector<std::string>{bakedPackage});
}

} // namespace
} // namespace frame
