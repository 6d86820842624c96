#pragma once

#include "frame/game_test.h"
#include "platform/builtin_origin.h"
#include "platform/files.h"
#include "platform/http.h"
#include "support/loopback_server.h"
#include "support/scripted_http.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A real HTTP server on the loopback interface that serves a folder as a static web server would,
// plus broken paths: any ending in "/stall" sends a byte and then nothing, any ending in "/cut"
// promises 1000 bytes, sends 100 and hangs up, and a file that is not there gets a 404 with an HTML
// page. Every path asked for is recorded.
class LoopbackOrigin {
public:
    explicit LoopbackOrigin(std::filesystem::path tree) : tree_(std::move(tree)) {
        server_.Get(R"(.*/stall)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req.path);
            res.set_content_provider(
                1000, "application/octet-stream",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) return sink.write("s", 1);
                    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                         !stopping_ && sink.is_writable() && std::chrono::steady_clock::now() < until;)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    return false;
                });
        });
        server_.Get(R"(.*/cut)", [this](const httplib::Request& req, httplib::Response& res) {
            record(req.path);
            res.set_content_provider(1000, "application/octet-stream",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(std::string(100, 'c').data(), 100);
                                         return false;
                                     });
        });
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            record(req.path);
            auto file = platform::resolveInside(tree_, req.path.substr(1));
            auto body =
                file ? platform::readFile(file.value()) : engine::Result<std::string>(engine::failure("no"));
            if (!body) {
                res.status = 404;
                res.set_content("<html><body>Not Found</body></html>", "text/html");
                return;
            }
            res.set_content(body.value(), "application/octet-stream");
        });
        // One request per connection, so that stopping never waits for an idle client to hang up.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = testsupport::listenInBackground(server_);
    }
    ~LoopbackOrigin() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    void record(const std::string& path) {
        std::lock_guard lock(mutex_);
        paths_.push_back(path);
    }

    std::filesystem::path tree_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::string> paths_;
    int port_ = 0;
};

// A game world whose HTTP client the test chooses: the built-in origin on a server tree, the
// network client on a host, or a scripted client.
class DownloadTest : public GameTest {
protected:
    platform::testing::TempFolder serverTree;

    void useBuiltinOrigin(const std::filesystem::path& tree) {
        services->http = std::make_unique<platform::BuiltinOrigin>(tree);
    }
    ScriptedHttpClient& useScriptedClient() {
        auto client = std::make_unique<ScriptedHttpClient>();
        auto& ref = *client;
        services->http = std::move(client);
        return ref;
    }
    // The network client on the host, with a short stall limit so broken transfers end quickly.
    void useHost(const std::string& host) {
        services->settings.set(platform::setting::serverHost, host);
        services->settings.set(platform::setting::httpStallSeconds, "1");
        services->settings.set(platform::setting::httpTotalTimeoutSeconds, "10");
        services->http = platform::makeHttpClient(services->settings, serverTree.path());
    }
    // Puts a file into the test's server tree.
    void serve(const std::string& path, std::string_view body) {
        const auto file = serverTree / path;
        ASSERT_TRUE(platform::makeFolders(file.parent_path()));
        ASSERT_TRUE(platform::writeFileAtomically(file, body));
    }

    // Steps the world until the condition holds, giving a real network time to answer; false when
    // it still does not hold after `limit` of real time.
    bool stepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(15)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world.step();
            if (services->http && services->http->pending())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps until no request is pending any more (and one more step for the routines to go on).
    bool settle(std::chrono::seconds limit = std::chrono::seconds(15)) {
        world.step();
        const bool done = stepUntil([this] { return services->http->pending() == 0; }, limit);
        steps(3);
        return done;
    }

    // Every file under a folder, as paths relative to it, sorted.
    static std::vector<std::string> filesUnder(const std::filesystem::path& folder) {
        std::vector<std::string> out;
        std::error_code ec;
        if (!std::filesystem::exists(folder, ec)) return out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                out.push_back(std::filesystem::relative(entry.path(), folder).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The files the game wrote into its data folder, without the preferences store.
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> out;
        for (auto& name : filesUnder(folder.path()))
            if (name.rfind("preferences.db", 0) != 0) out.push_back(name);
        return out;
    }
};

} // namespace testsupport
