/*
 * Checks how the configuration downloader builds its addresses, decides what is missing, and keeps
 * or refuses what comes back. A test that downloads picks its HTTP client first, then starts the
 * routines, then steps the world so that they can take the answers. Results are read from the
 * files in the game's data folder, the countryCode preference, and the requests recorded by the
 * loopback origin or the scripted client. The tests about names and addresses read the
 * controller's fields and need no client.
 */
#include "frame/downloads/download_test.h"
#include "frame/downloads/file_download_controller.h"
#include "frame/slot_scene_info.h"

namespace frame {
namespace {

using testsupport::LoopbackOrigin;

using Controller = FileDownloadController;

class FileDownloadControllerTest : public testsupport::DownloadTest {
protected:
    // Tests that set a host do so before their first call here, so they do not depend on when the
    // controller builds the addresses it holds in its fields. Keep that order in new tests.
    engine::Ref<Controller> downloads() { return Controller::Instance(); }
    static std::string saved(std::string_view name) { return std::string(name) + ".json"; }
    // Makes every name in savedNames count as present. The body is marked old so that a test can
    // tell an untouched file from a fetched one. A failed ASSERT leaves this helper, not the test
    // that called it.
    void saveAllConfigurations() {
        for (auto name : Controller::savedNames)
            ASSERT_TRUE(platform::writeFileAtomically(folder / saved(name), "{\"old\":true}"));
    }
};

TEST_F(FileDownloadControllerTest, NamesFollowTheSceneTableAndAddressesTheOrigin) {
    // Scene types count from 1 and savedNames from 0, so type 5 is compared with savedNames[4].
    for (int type = 1; type <= 21; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Controller::savedNames[type - 1],
                  SlotSceneInfo::row(type).child("sceneName").text().as_string() + std::string("_online"));
    }
    EXPECT_EQ(Controller::savedNames.back(), "rtp_strategy_online");

    // One index ties the remote name to the local one, and the two are spelled differently:
    // DragonLegend.json is saved under "dragon legend_online". With no host set, the address is a
    // bare path.
    EXPECT_EQ(downloads()->downloadArray[4], "/slots/v3.3.0/conf/DragonLegend.json");
    EXPECT_EQ(downloads()->fileNameArray[4], "dragon legend_online");
    EXPECT_EQ(downloads()->realisation_strategyDownload, "/slots/v3.3.0/conf/realisation_strategy.json");
    EXPECT_EQ(downloads()->countryCodeDownload, "/country/json");
}

TEST_F(FileDownloadControllerTest, AHostAndACountryServiceAreSettings) {
    // The host ends in a slash and the expected address has a single slash at the join, so the
    // trailing one must be dropped.
    services->settings.set(platform::setting::serverHost, "https://conf.example.invalid/");
    services->settings.set(countryHostSetting, "https://geo.example.invalid");
    EXPECT_EQ(downloads()->downloadArray[21],
              "https://conf.example.invalid/slots/v3.3.0/conf/rtp_strategy.json");
    // A country service of its own is asked for /json, not for the /country/json that the server
    // host would get.
    EXPECT_EQ(downloads()->countryCodeDownload, "https://geo.example.invalid/json");
}

// The built-in origin answers by path alone: a country host without a server host would ask it for
// "/json", which it does not have, and every launch would wait for a country that never comes.
TEST_F(FileDownloadControllerTest, ACountryServiceAppliesOnlyBesideAServerHost) {
    services->settings.set(countryHostSetting, "https://geo.example.invalid");
    EXPECT_EQ(downloads()->countryCodeDownload, "/country/json");
}

TEST_F(FileDownloadControllerTest, AFirstLaunchFetchesWhatTheServerHasAndTheCountry) {
    // The origin reads its files when a request comes in, so those put into the tree after it has
    // started are still found.
    LoopbackOrigin origin(serverTree.path());
    serve("slots/v3.3.0/conf/DragonLegend.json", "{\"lines\":20}");
    serve("slots/v3.3.0/conf/rtp_strategy.json", "{\"days\":[]}");
    serve("slots/v3.3.0/conf/realisation_strategy.json", "{\"offers\":[]}");
    serve("country/json", "{\"countryCode\":\"DE\"}");
    useHost(origin.host());

    EXPECT_TRUE(downloads()->NeedDownloadFile());
    downloads()->DownloadRealisation_strategy();
    downloads()->downloadFile();
    // settle() also steps on after the last answer, which gives the routines time to save their
    // files before the folder is listed.
    ASSERT_TRUE(settle());

    EXPECT_EQ(savedFiles(),
              (std::vector<std::string>{"dragon legend_online.json", "realisation_strategy_online.json",
                                        "rtp_strategy_online.json"}))
        << "the missing ones are failures that leave nothing behind";
    EXPECT_EQ(platform::readFile(folder / "dragon legend_online.json").value(), "{\"lines\":20}");
    EXPECT_EQ(prefs().getString("countryCode"), "DE");
    EXPECT_TRUE(downloads()->NeedDownloadFile()) << "19 files are still missing";
}

// With no server host the built-in files are the newest there are: nothing is fetched or saved that
// would later be read before a newer version's own copies, and only the country is looked up.
TEST_F(FileDownloadControllerTest, WithNoServerHostOnlyTheCountryIsLookedUp) {
    // These files are there to be ignored: if one were fetched after all, it would turn up in
    // savedFiles() below.
    serve("slots/v3.3.0/conf/DragonLegend.json", "{\"stale\":true}");
    serve("slots/v3.3.0/conf/realisation_strategy.json", "{\"stale\":true}");
    serve("country/json", "{\"countryCode\":\"DE\"}");
    useBuiltinOrigin(serverTree.path());

    EXPECT_TRUE(downloads()->NeedDownloadFile()) << "the country is not known yet";
    downloads()->DownloadRealisation_strategy();
    downloads()->downloadFile();
    ASSERT_TRUE(settle());

    EXPECT_TRUE(savedFiles().empty());
    EXPECT_EQ(prefs().getString("countryCode"), "DE");
    EXPECT_FALSE(downloads()->NeedDownloadFile()) << "missing files are not a reason to wait";
}

TEST_F(FileDownloadControllerTest, OnlyMissingFilesAreAskedForAndTheStrategyEveryTime) {
    LoopbackOrigin origin(serverTree.path());
    serve("slots/v3.3.0/conf/DragonLegend.json", "{\"new\":5}");
    serve("slots/v3.3.0/conf/realisation_strategy.json", "{\"new\":true}");
    useHost(origin.host());
    saveAllConfigurations();
    // The strategy is written separately because its copy, unlike the others, is expected to be
    // replaced although it is present.
    ASSERT_TRUE(platform::writeFileAtomically(folder / "realisation_strategy_online.json", "{\"old\":true}"));
    prefs().setString("countryCode", "FR");
    EXPECT_FALSE(downloads()->NeedDownloadFile());

    // Removing a single file from a complete set is enough to turn NeedDownloadFile() back to
    // true.
    ASSERT_TRUE(platform::removeFile(folder / "dragon legend_online.json"));
    EXPECT_TRUE(downloads()->NeedDownloadFile());
    downloads()->DownloadRealisation_strategy();
    downloads()->downloadFile();
    ASSERT_TRUE(settle());

    auto asked = origin.paths();
    // The requests may reach the server in any order, so the recorded paths are sorted before they
    // are compared.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/slots/v3.3.0/conf/DragonLegend.json",
                                               "/slots/v3.3.0/conf/realisation_strategy.json"}))
        << "no country lookup with a code stored, no file that is present";
    EXPECT_EQ(platform::readFile(folder / "dragon legend_online.json").value(), "{\"new\":5}");
    EXPECT_EQ(platform::readFile(folder / "realisation_strategy_online.json").value(), "{\"new\":true}");
    EXPECT_EQ(platform::readFile(folder / "pirate_online.json").value(), "{\"old\":true}");
    EXPECT_FALSE(downloads()->NeedDownloadFile());
}

TEST_F(FileDownloadControllerTest, BrokenTransfersLeaveThePreviousCopy) {
    // Each broken answer the network can give, for the strategy that is refreshed on every launch.
    LoopbackOrigin origin(serverTree.path());
    useHost(origin.host());
    // Nothing is served here, so the first path gets a 404 with an HTML page, which must not
    // replace the JSON. The stall sends one byte and then runs into the 1 s limit set by
    // useHost(), and the cut ends after 100 of 1000 bytes.
    for (const char* path : {"/broken/missing", "/broken/stall", "/broken/cut"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(
            platform::writeFileAtomically(folder / "realisation_strategy_online.json", "{\"old\":1}"));
        // Running downloadFrom() directly skips the choice of files and lets the test pass an
        // address of its own.
        downloads()->run(downloads()->downloadFrom("realisation_strategy_online", origin.host() + path));
        ASSERT_TRUE(settle());
        EXPECT_EQ(platform::readFile(folder / "realisation_strategy_online.json").value(), "{\"old\":1}");
        EXPECT_EQ(savedFiles(), std::vector<std::string>{"realisation_strategy_online.json"})
            << "no temporary file is left behind";
    }
}

TEST_F(FileDownloadControllerTest, AnAnswerWithoutTheGoodStatusLineIsAFailure) {
    auto& client = useScriptedClient();
    struct Case {
        const char* what;
        std::vector<platform::HttpHeader> headers;
    };
    // The good line must stay last. Saved files add up over the loop, so a success placed earlier
    // would make the cases after it count 1 instead of 0.
    const Case cases[] = {
        {"no headers", {}},
        {"no STATUS", {{"Content-Type", "application/json"}}},
        {"another status", {{"STATUS", "HTTP/1.1 500 Internal Server Error"}}},
        {"a near miss", {{"STATUS", "HTTP/1.0 200 OK"}}},
        {"the good line", {{"STATUS", "HTTP/1.1 200 OK"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        downloads()->run(downloads()->downloadFrom("TopCash_online", "/TopCash.json"));
        platform::HttpResponse response;
        // The status is 200 in every case, so the STATUS header alone decides; even HTTP/1.0 in
        // place of HTTP/1.1 is refused.
        response.status = 200;
        response.headers = c.headers;
        response.body = "{\"lines\":30}";
        client.answerWith(client.handles.back(), response);
        steps(2);
        const bool good = std::string_view(c.what) == "the good line";
        EXPECT_EQ(savedFiles().size(), good ? 1u : 0u);
    }
}

TEST_F(FileDownloadControllerTest, OnlyATextCountryCodeIsStored) {
    struct Case {
        const char* body;
        const char* stored;
    };
    // The valid code comes last because a stored country stops further lookups: a case after it
    // would send no request, and handles.back() would be one already answered.
    const Case cases[] = {
        {"<html>rate limited</html>", ""},
        {"", ""},
        {"[\"US\"]", ""},
        {"{}", ""},
        {"{\"countryCode\":7}", ""},
        {"{\"countryCode\":null}", ""},
        {"{\"countryCode\":\"\"}", ""},
        {"{\"countryCode\":\"USA\"}", ""},
        {"{\"status\":\"success\",\"countryCode\":\"JP\"}", "JP"},
    };
    auto& client = useScriptedClient();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Controller::countryCodeFrom(c.body), c.stored);
        downloads()->downloadCountryCode();
        ASSERT_FALSE(client.handles.empty());
        client.answer(client.handles.back(), 200, c.body);
        steps(2);
        // The default "absent" tells a key that was never written from one written with an
        // unusable value, so a refused body must leave no entry at all.
        EXPECT_EQ(prefs().getString("countryCode", "absent"), *c.stored ? c.stored : "absent");
    }
    const auto asked = client.urls.size();
    downloads()->downloadCountryCode();
    EXPECT_EQ(client.urls.size(), asked) << "a stored country is not looked up again";
}

} // namespace
} // namespace frame
