#pragma once

#include "engine/timing/routine.h"
#include "platform/http.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace frame {

// The status line a download must carry, exactly, to count. Any other, or none, is a failure,
// whatever the body says: a server's 404 page is not a configuration.
inline constexpr std::string_view goodStatusLine = "HTTP/1.1 200 OK";

// True when the answer has headers and its "STATUS" header is exactly `goodStatusLine`.
bool isGoodResponse(const platform::HttpResponse* response);

// One GET through the game's HTTP client, for the download routines. The request is released when
// this object goes, so a routine that ends early (its node destroyed) leaves nothing running.
//
//     DownloadRequest request(url);
//     co_await request.finished();
//     if (request.good()) save(request.body());
class DownloadRequest {
public:
    explicit DownloadRequest(std::string url);
    ~DownloadRequest();
    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;

    const std::string& url() const { return url_; }

    // Resumes the routine once the request is answered or has failed.
    engine::WaitUntil finished() const;
    bool pending() const;
    // Received share of the body, 0 to 1: 1 once answered, 0 while the size is still unknown.
    float progress() const;
    // Bytes received so far: a transfer that grows is alive, whether or not its size is known.
    std::uint64_t received() const;

    // The answer, once there is one (any status).
    const platform::HttpResponse* response() const;
    // Answered with the good status line.
    bool good() const { return isGoodResponse(response()); }
    // The answer's body, empty without one.
    const std::string& body() const;
    // Why the download does not count, for the log: the transfer's failure ("network error: ...",
    // "timed out ..."), or the status line of an answer that was not good.
    std::string failure() const;

private:
    std::string url_;
    platform::HttpHandle handle_;
};

// Writes a downloaded body over the file in one piece (temporary name, then rename), creating the
// folder when it is missing. Logs and returns false when it cannot.
bool saveDownload(const std::filesystem::path& file, std::string_view body);

} // namespace frame
