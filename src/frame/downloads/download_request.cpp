/*
 * Wraps one HTTP GET in an object whose lifetime is that of the request: the constructor starts it
 * and the destructor releases it. The other methods ask the client about the handle, and without a
 * client they report a finished, empty request. Whether an answer counts is decided by its status
 * line alone, in isGoodResponse, and failure() words the reason otherwise.
 */
#include "frame/downloads/download_request.h"

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/services_bundle.h"

#include <fmt/format.h>

namespace frame {
namespace {

platform::HttpClient* client() {
    // Looked up at each call and not stored, so the methods, the destructor included, cope with
    // services that are not there.
    return platform::hasServices() ? platform::services().http.get() : nullptr;
}

// body() returns a reference, so it needs a string that outlives the call when there is no answer.
const std::string noBody;

} // namespace

bool isGoodResponse(const platform::HttpResponse* response) {
    if (!response || response->headers.empty()) return false;
    auto status = response->header("STATUS");
    return status && *status == goodStatusLine;
}

DownloadRequest::DownloadRequest(std::string url) : url_(std::move(url)) {
    // Without a client the handle stays empty: pending() is then false, so a waiting routine
    // resumes at once and finds good() false.
    if (auto* http = client()) handle_ = http->request(url_);
}

DownloadRequest::~DownloadRequest() {
    if (auto* http = client(); http && handle_) http->release(handle_);
}

engine::WaitUntil DownloadRequest::finished() const {
    // The condition holds this object's address, so the request must outlive the wait, as a local
    // of the waiting routine does.
    return engine::waitUntil([this] { return !pending(); });
}

bool DownloadRequest::pending() const {
    auto* http = client();
    return http && handle_ && http->state(handle_) == platform::HttpState::Pending;
}

std::uint64_t DownloadRequest::received() const {
    auto* http = client();
    if (!http || !handle_) return 0;
    return http->progress(handle_).received;
}

float DownloadRequest::progress() const {
    auto* http = client();
    if (!http || !handle_) return 0;
    // Tested before the size, so an answer whose size was never announced still ends at 1.
    if (http->state(handle_) == platform::HttpState::Done) return 1;
    const auto p = http->progress(handle_);
    if (!p.total || *p.total == 0) return 0;
    // 250 of 1000 bytes gives 0.25. The cap holds the share at 1 if more arrives than was
    // announced.
    return std::min(1.f, float(double(p.received) / double(*p.total)));
}

const platform::HttpResponse* DownloadRequest::response() const {
    auto* http = client();
    return http && handle_ ? http->response(handle_) : nullptr;
}

const std::string& DownloadRequest::body() const {
    const auto* answer = response();
    return answer ? answer->body : noBody;
}

std::string DownloadRequest::failure() const {
    auto* http = client();
    if (!http || !handle_) return "network error: no HTTP client";
    switch (http->state(handle_)) {
    case platform::HttpState::Pending:
        return "still pending";
    case platform::HttpState::Cancelled:
        return "cancelled";
    case platform::HttpState::Failed:
        return http->errorText(handle_).empty() ? "network error" : http->errorText(handle_);
    case platform::HttpState::Done:
        break;
    }
    // The transfer itself succeeded here, so the reason lies in the answer; the checks follow the
    // order of isGoodResponse.
    const auto* answer = response();
    if (answer->headers.empty()) return "an answer without headers";
    auto status = answer->header("STATUS");
    return status ? *status : "an answer without a status line";
}

bool saveDownload(const std::filesystem::path& file, std::string_view body) {
    // The folder comes first, because the file is written into it; if that fails, no write is
    // attempted.
    if (auto made = platform::makeFolders(file.parent_path()); !made) {
        engine::Log::warning("download not saved: {}", made.error());
        return false;
    }
    if (auto written = platform::writeFileAtomically(file, body); !written) {
        engine::Log::warning("download not saved: {}", written.error());
        return false;
    }
    return true;
}

} // namespace frame
