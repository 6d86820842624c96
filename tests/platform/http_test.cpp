/*
 * Runs the two HttpClient implementations through the same cycle: request() returns a handle,
 * poll() moves the work on, and state() tells when an answer or an error can be read. The curl
 * client talks to a real server on a background thread, whose paths misbehave in chosen ways,
 * while the built-in origin answers from a temporary folder. In both, an HTTP status such as 404
 * is a finished answer, and Failed is kept for transfers that give no usable answer. The remaining
 * tests cover how settings pick a client and how a URL becomes a path.
 */
#include "platform/builtin_origin.h"
#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/loopback_server.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {
using namespace std::chrono_literals;
using testing::TempFolder;

// Twelve pieces of 8 KiB make 98'304 bytes. The total has to stay under the maxBodyBytes of the
// fixture, or /slow would fail as too large instead of finishing.
constexpr std::size_t slowPiece = 8 * 1024, slowPieces = 12;

// A real HTTP server on the loopback interface, with one path for each way an answer can go.
class LoopbackServer {
public:
    // Registers the handlers before the server starts to listen, so no request can meet a
    // half-built set of paths. Some handlers capture this to read stopping_, so the object must
    // outlive the server thread; the destructor sees to that by joining it.
    LoopbackServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reel", "three");
            res.set_content("hello", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server_.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content("later", "text/plain");
        });
        // Sends a little, then nothing, until the client gives up or the test ends.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                    // The first call has offset 0 and sends one byte, so the client sees a body
                    // begin. The next call arrives with offset 1 and falls into the wait, which
                    // checks every 10 ms whether it should end.
                    if (offset == 0) return sink.write("s", 1);
                    for (auto until = std::chrono::steady_clock::now() + 5s;
                         !stopping_ && sink.is_writable() && std::chrono::steady_clock::now() < until;)
                        std::this_thread::sleep_for(10ms);
                    return false;
                });
        });
        // Promises 1000 bytes, sends 100 and hangs up.
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         // Returning false after 100 bytes ends the response short
                                         // of the announced 1000, which the client can notice only
                                         // by comparing the two.
                                         sink.write(std::string(100, 'c').data(), 100);
                                         return false;
                                     });
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300'000, 'b'), "application/octet-stream");
        });
        // Too big as well, but without saying so up front.
        server_.Get("/big-unannounced", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t offset, httplib::DataSink& sink) {
                    // Chunked sending announces no length, so the client has to count. The fourth
                    // piece of 65'536 bytes brings the body to 262'144, past the limit of 200'000;
                    // the server itself would go on to about two million.
                    if (stopping_ || offset >= 2'000'000) {
                        sink.done();
                        return true;
                    }
                    return sink.write(std::string(64 * 1024, 'u').data(), 64 * 1024);
                });
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(slowPiece * slowPieces, "application/octet-stream",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         // The pause spreads the body over at least 240 ms,
                                         // leaving time to watch progress between the pieces.
                                         std::this_thread::sleep_for(20ms);
                                         return sink.write(std::string(slowPiece, 's').data(), slowPiece);
                                     });
        });
        // Port 0 is never hard-coded here: the system picks a free port, so test runs side by side
        // do not collide, and url() needs the number stored before use.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = testsupport::listenInBackground(server_);
    }
    ~LoopbackServer() {
        // The flag comes first so that a handler waiting in /stall leaves its loop soon; otherwise
        // the join could wait for up to five seconds. The join must come before the members go, as
        // destroying a running std::thread ends the program.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

// Polls as the game's frame loop would, until the request is no longer pending.
HttpState waitFor(HttpClient& client, HttpHandle handle, std::chrono::seconds limit = 10s) {
    // When the limit runs out the state is still Pending, so the caller's ASSERT fails instead of
    // the test hanging. The default of 10 s lies above the client's total timeout of 8 s, which
    // lets the client report its own timeout first.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (client.state(handle) == HttpState::Pending && std::chrono::steady_clock::now() < until) {
        client.poll();
        std::this_thread::sleep_for(1ms);
    }
    return client.state(handle);
}

// Gives each test a fresh server and client. Members are destroyed in reverse order, so the client
// goes first and drops its connections before the server is stopped and joined.
class CurlClient : public ::testing::Test {
protected:
    static HttpOptions quickOptions() {
        HttpOptions options;
        options.connectTimeout = 2s;
        options.totalTimeout = 8s;
        // Must stay below the five seconds for which /stall holds the connection, or the server
        // would hang up before the client timed out.
        options.stallTimeout = 1s;
        options.maxBodyBytes = 200'000;
        return options;
    }
    LoopbackServer server;
    CurlHttpClient client{quickOptions()};
};

TEST_F(CurlClient, AnswersCarryStatusHeadersAndBody) {
    // All four requests are started before the first poll, so they are in flight together, and
    // waiting for one also moves the others on.
    const HttpHandle ok = client.request(server.url("/ok"));
    const HttpHandle missing = client.request(server.url("/nothing-here"));
    const HttpHandle busy = client.request(server.url("/busy"));
    const HttpHandle moved = client.request(server.url("/moved"));
    EXPECT_EQ(client.state(ok), HttpState::Pending) << "nothing is answered inside request()";
    EXPECT_EQ(client.pending(), 4u);

    ASSERT_EQ(waitFor(client, ok), HttpState::Done) << client.errorText(ok);
    // Read this reference only before release(ok) further down; after that, response() gives null
    // for the handle.
    const HttpResponse& answer = *client.response(ok);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.statusLine, "HTTP/1.1 200 OK");
    // The status line is also stored as a first header named STATUS, and header() finds names
    // regardless of case.
    EXPECT_EQ(answer.headers.front().name, "STATUS");
    EXPECT_EQ(answer.header("status"), "HTTP/1.1 200 OK");
    EXPECT_EQ(answer.header("x-reel"), "three");
    EXPECT_EQ(answer.body, "hello");
    EXPECT_EQ(client.progress(ok).received, 5u);
    EXPECT_EQ(client.progress(ok).total, 5u);

    ASSERT_EQ(waitFor(client, missing), HttpState::Done) << "a 404 is an answer, not a failure";
    EXPECT_EQ(client.response(missing)->header("STATUS"), "HTTP/1.1 404 Not Found");
    ASSERT_EQ(waitFor(client, busy), HttpState::Done);
    EXPECT_EQ(client.response(busy)->status, 503);
    EXPECT_EQ(client.response(busy)->body, "later");
    ASSERT_EQ(waitFor(client, moved), HttpState::Done);
    EXPECT_EQ(client.response(moved)->status, 200) << "redirects are followed";
    EXPECT_EQ(client.response(moved)->body, "hello");
    EXPECT_FALSE(client.response(moved)->header("Location")) << "only the final answer's headers are kept";

    client.release(ok);
    EXPECT_EQ(client.response(ok), nullptr);
}

TEST_F(CurlClient, BrokenTransfersFailWithTheirReason) {
    struct Case {
        const char* path;
        HttpError error;
        const char* words;
    };
    const Case cases[] = {
        {"/stall", HttpError::Timeout, "timed out"},
        {"/cut", HttpError::Network, "network error"},
        {"/big", HttpError::TooLarge, "too large"},
        {"/big-unannounced", HttpError::TooLarge, "too large"},
    };
    // Starting them together lets the waits overlap. The handles keep the order of the cases, so
    // one index serves both.
    std::vector<HttpHandle> handles;
    for (const auto& c : cases)
        handles.push_back(client.request(server.url(c.path)));
    for (std::size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        ASSERT_EQ(waitFor(client, handles[i]), HttpState::Failed);
        EXPECT_EQ(client.error(handles[i]), cases[i].error);
        EXPECT_NE(client.errorText(handles[i]).find(cases[i].words), std::string::npos)
            << client.errorText(handles[i]);
        // A failed transfer exposes no partial body, even for /cut, where 100 bytes did arrive.
        EXPECT_EQ(client.response(handles[i]), nullptr);
    }
    EXPECT_LE(client.progress(handles[3]).received, 200'000u)
        << "an oversized body is cut off, not read to the end";
}

TEST_F(CurlClient, NoServerIsANetworkError) {
    // A port that was free a moment ago and that nobody listens on.
    int closedPort = 0;
    {
        // Binding with port 0 makes the system choose a free port, and getsockname() then reports
        // which. The socket never listens and is closed, so a connection to that port is refused.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        closedPort = ntohs(address.sin_port);
        ::close(fd);
    }
    const HttpHandle handle = client.request("http://127.0.0.1:" + std::to_string(closedPort) + "/ok");
    ASSERT_EQ(waitFor(client, handle), HttpState::Failed);
    EXPECT_EQ(client.error(handle), HttpError::Network);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(client.errorText(handle).rfind("network error", 0), 0u) << client.errorText(handle);

    // The refusal arrives like any other failure, through a handle, so callers need no separate
    // path for bad URLs.
    const HttpHandle notHttp = client.request("file:///etc/passwd");
    ASSERT_EQ(waitFor(client, notHttp), HttpState::Failed) << "only http and https are spoken";
}

TEST_F(CurlClient, ProgressGrowsAndCancelStops) {
    const HttpHandle slow = client.request(server.url("/slow"));
    bool sawPartial = false;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (client.state(slow) == HttpState::Pending && std::chrono::steady_clock::now() < until) {
        client.poll();
        const HttpProgress p = client.progress(slow);
        // The total is optional and must be tested before it is read; it is known here because
        // /slow announces its length.
        if (p.received > 0 && p.total && p.received < *p.total) sawPartial = true;
        EXPECT_LE(p.received, slowPiece * slowPieces);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(client.state(slow), HttpState::Done);
    EXPECT_TRUE(sawPartial) << "progress was never seen between nothing and everything";
    EXPECT_EQ(client.progress(slow).received, slowPiece * slowPieces);
    EXPECT_EQ(client.progress(slow).total, slowPiece * slowPieces);

    const HttpHandle stalled = client.request(server.url("/stall"));
    // About 40 ms of polling lets the transfer get under way, yet stays far below the stall
    // timeout of 1 s, so the request is still pending when it is cancelled.
    for (int i = 0; i < 20; ++i) {
        client.poll();
        std::this_thread::sleep_for(2ms);
    }
    client.cancel(stalled);
    EXPECT_EQ(client.state(stalled), HttpState::Cancelled);
    // Another poll must not turn the cancelled request into a failed or finished one.
    client.poll();
    EXPECT_EQ(client.state(stalled), HttpState::Cancelled);
    EXPECT_EQ(client.pending(), 0u);
}

TEST(BuiltinOrigin, AnswersFromTheFolderOnTheNextPoll) {
    TempFolder tree;
    ASSERT_TRUE(makeFolders(tree / "config").ok());
    ASSERT_TRUE(writeFileAtomically(tree / "config" / "reels 3.json", "{\"lines\":5}").ok());
    // The file really exists beside the tree, so the 404 answers below show that climbing out is
    // refused, not that nothing was there.
    ASSERT_TRUE(writeFileAtomically(tree.path().parent_path() / "outside-secret.txt", "no").ok());
    BuiltinOrigin origin(tree.path());

    // Scheme, host, query and fragment are ignored and %20 is decoded, so this names the same file
    // as the bare path on the next line.
    const HttpHandle found = origin.request("https://example.invalid/config/reels%203.json?sig=abc#top");
    const HttpHandle bare = origin.request("/config/reels 3.json");
    const HttpHandle missing = origin.request("/config/none.json");
    const HttpHandle folder = origin.request("/config");
    const HttpHandle climbing = origin.request("/../outside-secret.txt");
    // The dots are escaped, so a check made before decoding would miss them. Decoded, the path
    // climbs from config to the tree and then to its parent.
    const HttpHandle encodedClimb = origin.request("/config/%2e%2e/%2e%2e/outside-secret.txt");
    EXPECT_EQ(origin.state(found), HttpState::Pending);
    EXPECT_EQ(origin.pending(), 6u);

    origin.poll();
    // A request made after that poll waits for the next one.
    const HttpHandle later = origin.request("/config/reels%203.json");
    EXPECT_EQ(origin.state(later), HttpState::Pending);

    ASSERT_EQ(origin.state(found), HttpState::Done);
    const HttpResponse& answer = *origin.response(found);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.header("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(answer.header("Content-Type"), "application/json");
    EXPECT_EQ(answer.header("Content-Length"), "11");
    EXPECT_EQ(answer.body, "{\"lines\":5}");
    EXPECT_EQ(origin.progress(found).received, 11u);
    EXPECT_EQ(origin.response(bare)->body, "{\"lines\":5}");
    // A folder and a path leading outside get the same 404 as a missing file, so the answer does
    // not tell them apart.
    for (const HttpHandle h : {missing, folder, climbing, encodedClimb}) {
        ASSERT_EQ(origin.state(h), HttpState::Done);
        EXPECT_EQ(origin.response(h)->status, 404);
        EXPECT_EQ(origin.response(h)->header("STATUS"), "HTTP/1.1 404 Not Found");
    }

    // Cancelled before the poll that would have answered it, so that poll has to skip it.
    origin.cancel(later);
    origin.poll();
    EXPECT_EQ(origin.state(later), HttpState::Cancelled);
}

TEST(HttpFactory, NoHostMeansTheBuiltinOrigin) {
    TempFolder tree;
    Settings settings;
    // The temporary client lives only to the end of this statement, so the pointer is compared
    // with null and not kept.
    EXPECT_NE(dynamic_cast<BuiltinOrigin*>(makeHttpClient(settings, tree.path()).get()), nullptr);
    EXPECT_EQ(originUrl(settings, "/config/a.json"), "/config/a.json");

    settings.set(setting::serverHost, "https://cdn.example.invalid/slots/");
    settings.set(setting::httpStallSeconds, "3");
    settings.set(setting::httpMaxBodyBytes, "1000");
    const auto client = makeHttpClient(settings, tree.path());
    // Points into the object owned by client and is valid only as long as that is. No request is
    // made, so the host name is never looked up.
    const auto* curl = dynamic_cast<CurlHttpClient*>(client.get());
    ASSERT_NE(curl, nullptr);
    EXPECT_EQ(curl->options().stallTimeout, 3s);
    EXPECT_EQ(curl->options().maxBodyBytes, 1000u);
    // The host ends in a slash and the path starts without one; above, a path with a leading slash
    // and no host came back unchanged.
    EXPECT_EQ(originUrl(settings, "config/a.json"), "https://cdn.example.invalid/slots/config/a.json");
}

TEST(UrlPath, DecodesOnlyThePath) {
    EXPECT_EQ(urlPath("http://h:80/a/b.zip?x=1"), "a/b.zip");
    // An escaped slash turns into a real one, so code that checks path parts has to work on the
    // decoded text.
    EXPECT_EQ(urlPath("/a%2Fb%20c"), "a/b c");
    // A URL without a path gives an empty string, which is a valid result, unlike the broken
    // escapes below that give none.
    EXPECT_EQ(urlPath("http://h"), "");
    EXPECT_FALSE(urlPath("/a%2"));
    EXPECT_FALSE(urlPath("/a%zz"));
    // The escape is well formed, but a nul would cut the name short wherever it is used as a C
    // string.
    EXPECT_FALSE(urlPath("/a%00b"));
}

} // namespace
} // namespace platform
