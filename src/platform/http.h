#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings;

struct HttpHeader {
    std::string name;
    std::string value;
};

// What a server answered. Any status counts as an answer, 404 and 500 included; only a transfer that
// got no complete answer fails.
struct HttpResponse {
    int status = 0;
    // The HTTP/1.1 status line, "HTTP/1.1 200 OK". It is also among the headers under the name
    // "STATUS", where the game's request code has always looked for it.
    std::string statusLine;
    // In the order they came, after the synthesized "STATUS".
    std::vector<HttpHeader> headers;
    std::string body;

    // The first header of that name, compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class HttpState { Pending, Done, Failed, Cancelled };

// Why a transfer failed. The message that goes with it starts with a short class name ("network
// error", "timed out", "too large") that can be shown as it is.
enum class HttpError { None, Network, Timeout, TooLarge };

struct HttpProgress {
    std::uint64_t received = 0;
    // From the answer's Content-Length, once its headers are in; nothing when the server did not say.
    std::optional<std::uint64_t> total;
};

// Names one request of one client. A default handle names none.
struct HttpHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    auto operator<=>(const HttpHandle&) const = default;
};

// An asynchronous GET client for the main thread. It starts no thread of its own: the game calls
// poll() once a frame, and transfers move on only then. A request is never answered inside
// request(), not even a failed one, so the caller always sees its handle in the Pending state first.
//
// A finished request keeps its answer until release() is called for it.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    HttpHandle request(std::string url);
    void poll();
    // Stops a pending transfer; it then reads as Cancelled and is never answered.
    void cancel(HttpHandle handle);
    // Forgets a request; its handle then reads as unknown (Failed, with no response).
    void release(HttpHandle handle);

    HttpState state(HttpHandle handle) const;
    HttpProgress progress(HttpHandle handle) const;
    // The answer once the state is Done, otherwise nothing.
    const HttpResponse* response(HttpHandle handle) const;
    HttpError error(HttpHandle handle) const;
    // The reason once the state is Failed, otherwise empty.
    const std::string& errorText(HttpHandle handle) const;
    // How many requests are still pending.
    std::size_t pending() const;

protected:
    struct Transfer {
        std::string url;
        HttpState state = HttpState::Pending;
        HttpProgress progress;
        HttpResponse response;
        HttpError error = HttpError::None;
        std::string errorText;
    };

    // The transfer of a handle that is still known, or nullptr. Its address stays the same until
    // the handle is released.
    Transfer* find(HttpHandle handle);
    void complete(HttpHandle handle, HttpResponse response);
    void fail(HttpHandle handle, HttpError error, std::string text);

    virtual void start(HttpHandle handle, Transfer& transfer) = 0;
    virtual void advance() = 0;
    // Drops whatever the implementation holds for a transfer that is cancelled or released.
    virtual void stop(HttpHandle handle) = 0;

private:
    const Transfer* find(HttpHandle handle) const;

    std::map<HttpHandle, Transfer> transfers_;
    std::uint64_t nextId_ = 1;
};

// The standard reason phrase of a status code ("OK", "Not Found"), or "" for one it does not know.
std::string_view httpReasonPhrase(int status);
// "HTTP/1.1 404 Not Found".
std::string httpStatusLine(int status, std::string_view reason = {});

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    // Long enough for a machine's art package on a slow line; stalls are caught sooner below.
    std::chrono::milliseconds totalTimeout{30 * 60'000};
    // A transfer that receives less than one byte a second for this long is abandoned.
    std::chrono::seconds stallTimeout{20};
    std::uint64_t maxBodyBytes = 128ull * 1024 * 1024;
    long maxRedirects = 5;
    // For tests with a private certificate authority; empty uses the system's.
    std::string certificateAuthorityFile;

    // The defaults above, changed by the "http.*" settings.
    static HttpOptions fromSettings(const Settings& settings);
};

// Whether the setting "server.host" names a server. Without one the game contacts nothing.
bool hasServerHost(const Settings& settings);

// The client the game uses. With no server host set it is a built-in origin that answers from the
// baked server tree and contacts nothing; otherwise it is the network client.
std::unique_ptr<HttpClient> makeHttpClient(const Settings& settings,
                                           const std::filesystem::path& bakedServerTree);

// The address of a path of the game's origin: the host followed by the path, or the bare path when
// no host is set (the built-in origin needs no more).
std::string originUrl(const Settings& settings, std::string_view path);

} // namespace platform
