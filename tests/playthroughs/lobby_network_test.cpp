#include "engine/ui/text.h"
#include "support/lobby_entry.h"
#include "support/loopback_server.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The package server the lobby talks to over real HTTP on the loopback interface. Every other path
// is missing, so the configuration fetches of the start-up fail quietly, as on a bad day.
class PackageServer {
public:
    enum class Mode { Missing, Stall, Cut, Serve };

    static constexpr const char* packagePath = "/slots/conf/luckywild";

    std::atomic<Mode> mode{Mode::Missing};

    explicit PackageServer(std::string package) : package_(std::move(package)) {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.path != packagePath || mode == Mode::Missing) {
                res.status = 404;
                res.set_content("<html><body>Not Found</body></html>", "text/html");
                return;
            }
            if (mode == Mode::Serve) {
                res.set_content(package_, "application/octet-stream");
                return;
            }
            const bool stall = mode == Mode::Stall;
            res.set_content_provider(1000, "application/octet-stream",
                                     [this, stall](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (!stall) {
                                             sink.write(std::string(100, 'c').data(), 100);
                                             return false;
                                         }
                                         if (offset == 0) return sink.write("s", 1);
                                         for (auto until = std::chrono::steady_clock::now() + 10s;
                                              !stopping_ && sink.is_writable() &&
                                              std::chrono::steady_clock::now() < until;)
                                             std::this_thread::sleep_for(10ms);
                                         return false;
                                     });
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = testsupport::listenInBackground(server_);
    }
    ~PackageServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::string package_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

std::string bakedPackage() {
    std::ifstream in(std::filesystem::path(SLOTS_SERVER_DIR) / "slots/conf/luckywild", std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
}

// The lobby with a server host set: a package that is missing, stalls or is cut off shows "network
// error", leaves no file behind and leaves the lobby usable, on a machine button and on the
// carousel's loading page; a good answer is kept and opens the way on.
class LobbyOverHttp : public ::testing::Test {
protected:
    std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("lobby-http-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    PackageServer server{bakedPackage()};
    std::unique_ptr<playtest::Driver> driver;

    void SetUp() override {
        ASSERT_FALSE(bakedPackage().empty());
        playtest::Options options;
        options.dataFolder = data;
        options.settingOverrides = {"server.host=" + server.host(), "http.stallSeconds=1",
                                    "http.totalTimeoutSeconds=10"};
        playtest::installGameHooks();
        driver = std::make_unique<playtest::Driver>(options);
        // Level 5 opens the machine, so the carousel can reach it too.
        driver->setInt("level", 5);
        driver->launch();
        testsupport::passLobbyEntry(*driver);
    }
    void TearDown() override {
        driver->check();
        driver->quit();
        driver.reset();
        playtest::hooks() = {};
        std::filesystem::remove_all(data);
    }

    std::string textOf(std::string_view name) {
        auto node = driver->findOrNone(name);
        auto text = node ? node->get<engine::Text>() : engine::Ref<engine::Text>();
        return text ? text->text() : "";
    }
    // Plays on, giving the network real time to answer, until the condition holds.
    bool playUntil(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
        for (auto until = std::chrono::steady_clock::now() + limit; !done();) {
            if (std::chrono::steady_clock::now() > until) return false;
            driver->steps(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    std::vector<std::string> packageFiles() {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto& entry : std::filesystem::recursive_directory_iterator(data / "DownloadAsset", ec))
            out.push_back(entry.path().filename().string());
        return out;
    }
    void expectLobbyUsable() {
        driver->tap("Machine1");
        driver->wait(0.6);
        EXPECT_EQ(textOf("IntroducePage/Strip/Card1/Name"), "OCEAN WORLD");
        driver->tap("IntroducePage/Close");
        driver->wait(0.3);
    }
};

TEST_F(LobbyOverHttp, AMachineButtonShowsNetworkErrorForEveryBrokenAnswerAndKeepsAGoodOne) {
    const std::string percent = "Machine6/downloadProgress/Bar/Percent";
    for (auto mode : {PackageServer::Mode::Missing, PackageServer::Mode::Stall, PackageServer::Mode::Cut}) {
        SCOPED_TRACE(int(mode));
        server.mode = mode;
        driver->tap("Machine6");
        ASSERT_TRUE(playUntil([&] { return textOf(percent) == "network error"; }));
        EXPECT_EQ(packageFiles(), std::vector<std::string>{}) << "no file is left behind";
        expectLobbyUsable();
    }
    server.mode = PackageServer::Mode::Serve;
    driver->tap("Machine6");
    ASSERT_TRUE(
        playUntil([&] { return driver->findOrNone("IntroducePage/Strip/Card1/Name").operator bool(); }));
    EXPECT_EQ(packageFiles(), std::vector<std::string>{"luckywild"});
}

TEST_F(LobbyOverHttp, TheCarouselDownloadsUnderTheLoadingPageAndComesBackAfterAFailure) {
    // Pirate is the machine before Lucky Wild on the carousel.
    driver->tap("Machine5");
    driver->wait(0.6);
    driver->tap("IntroducePage/Next");
    driver->wait(0.6);
    ASSERT_EQ(textOf("IntroducePage/Strip/Card1/Name"), "LUCKY WILD");

    server.mode = PackageServer::Mode::Cut;
    driver->tap("IntroducePage/Strip/Card1/Bet0");
    ASSERT_TRUE(
        playUntil([&] { return textOf("Loading/downloadProgress(Clone)/Bar/Percent") == "network error"; }));
    EXPECT_EQ(packageFiles(), std::vector<std::string>{});
    driver->wait(2.5);
    EXPECT_FALSE(driver->findOrNone("Canvas/Loading")) << "the loading page goes after the error has shown";

    server.mode = PackageServer::Mode::Serve;
    driver->tap("IntroducePage/Strip/Card1/Bet0");
    // The package is kept and the machine opens with it; the way back leads to a usable lobby.
    ASSERT_TRUE(playUntil([&] { return driver->sceneName() == "Slot33_2"; }));
    EXPECT_EQ(packageFiles(), std::vector<std::string>{"luckywild"});
    driver->wait(1);
    // An exit offer may come up on the way out; a player closes it.
    testsupport::backToLobby(*driver);
    ASSERT_EQ(driver->sceneName(), "HomePage");
    driver->wait(1.5);
    driver->settle();
    expectLobbyUsable();
}

} // namespace
