/*
 * Keeps the state of every request in one table keyed by handle, while a derived client does the
 * actual transfers through start, advance and stop. A request enters the table as pending, and the
 * derived client settles it with complete or fail, which ignore requests no longer pending.
 * Callers poll, read the outcome by handle and finally release it. The rest builds status lines,
 * options and addresses from settings, and chooses between the built-in origin and the network
 * client.
 */
#include "platform/http.h"

#include "engine/core/log.h"
#include "platform/builtin_origin.h"
#include "platform/curl_http_client.h"
#include "platform/settings.h"

#include <fmt/format.h>

namespace platform {

namespace {

// Folds only the ASCII letters, so the result does not depend on the process's locale.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Gives errorText something lasting to refer to when the handle is unknown, since it returns a
// reference.
const std::string noText;

} // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& h : headers)
        if (sameIgnoringCase(h.name, name)) return h.value;
    return std::nullopt;
}

HttpHandle HttpClient::request(std::string url) {
    const HttpHandle handle{nextId_++};
    // The entry exists before start runs, so the derived client can already look the handle up.
    // Map nodes do not move, so the reference stays good if further requests are added.
    Transfer& transfer = transfers_[handle];
    transfer.url = std::move(url);
    start(handle, transfer);
    return handle;
}

void HttpClient::poll() {
    advance();
}

void HttpClient::cancel(HttpHandle handle) {
    Transfer* transfer = find(handle);
    // A request that is already settled keeps its outcome; cancelling it changes nothing.
    if (!transfer || transfer->state != HttpState::Pending) return;
    stop(handle);
    transfer->state = HttpState::Cancelled;
}

void HttpClient::release(HttpHandle handle) {
    const auto it = transfers_.find(handle);
    if (it == transfers_.end()) return;
    // Only a pending transfer still needs stopping. This happens before the erase, while the entry
    // can still be found by its handle.
    if (it->second.state == HttpState::Pending) stop(handle);
    transfers_.erase(it);
}

HttpState HttpClient::state(HttpHandle handle) const {
    const Transfer* transfer = find(handle);
    return transfer ? transfer->state : HttpState::Failed;
}

HttpProgress HttpClient::progress(HttpHandle handle) const {
    const Transfer* transfer = find(handle);
    return transfer ? transfer->progress : HttpProgress{};
}

const HttpResponse* HttpClient::response(HttpHandle handle) const {
    const Transfer* transfer = find(handle);
    // The pointer leads into the table, so it must not be used after the handle is released.
    return transfer && transfer->state == HttpState::Done ? &transfer->response : nullptr;
}

HttpError HttpClient::error(HttpHandle handle) const {
    const Transfer* transfer = find(handle);
    return transfer ? transfer->error : HttpError::Network;
}

const std::string& HttpClient::errorText(HttpHandle handle) const {
    const Transfer* transfer = find(handle);
    return transfer ? transfer->errorText : noText;
}

std::size_t HttpClient::pending() const {
    std::size_t count = 0;
    for (const auto& [handle, transfer] : transfers_)
        count += transfer.state == HttpState::Pending;
    return count;
}

HttpClient::Transfer* HttpClient::find(HttpHandle handle) {
    const auto it = transfers_.find(handle);
    return it == transfers_.end() ? nullptr : &it->second;
}

const HttpClient::Transfer* HttpClient::find(HttpHandle handle) const {
    const auto it = transfers_.find(handle);
    return it == transfers_.end() ? nullptr : &it->second;
}

// An answer for a request that was cancelled, released or already settled is dropped, so the first
// outcome stands.
void HttpClient::complete(HttpHandle handle, HttpResponse response) {
    Transfer* transfer = find(handle);
    if (!transfer || transfer->state != HttpState::Pending) return;
    // The size must be taken before the body is moved away below.
    transfer->progress.received = response.body.size();
    // Without an announced length the total becomes the size of the body, so a finished request
    // reads as complete: a 500-byte body gives 500 of 500. An announced total is left as it is.
    if (!transfer->progress.total) transfer->progress.total = response.body.size();
    transfer->response = std::move(response);
    transfer->state = HttpState::Done;
}

// Follows the same rule as complete: only a pending request can fail, so an error arriving after a
// cancel leaves it Cancelled.
void HttpClient::fail(HttpHandle handle, HttpError error, std::string text) {
    Transfer* transfer = find(handle);
    if (!transfer || transfer->state != HttpState::Pending) return;
    transfer->error = error;
    transfer->errorText = std::move(text);
    transfer->state = HttpState::Failed;
}

std::string_view httpReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "";
    }
}

std::string httpStatusLine(int status, std::string_view reason) {
    // A reason passed in wins over the standard one. With neither, the line ends after the number,
    // as in "HTTP/1.1 299", with no trailing space.
    if (reason.empty()) reason = httpReasonPhrase(status);
    return reason.empty() ? fmt::format("HTTP/1.1 {}", status)
                          : fmt::format("HTTP/1.1 {} {}", status, reason);
}

HttpOptions HttpOptions::fromSettings(const Settings& settings) {
    HttpOptions options;
    // Reads a setting in seconds, with the present value as the default, and converts it to that
    // option's own unit. A setting of 2.5 becomes 2500 ms for the connect and total timeouts, but
    // is cut to 2 s for the stall timeout, which counts whole seconds.
    auto seconds = [&](std::string_view name, auto current) {
        using Duration = decltype(current);
        const double value = settings.number(name, std::chrono::duration<double>(current).count());
        return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
    };
    options.connectTimeout = seconds(setting::httpConnectTimeoutSeconds, options.connectTimeout);
    options.totalTimeout = seconds(setting::httpTotalTimeoutSeconds, options.totalTimeout);
    options.stallTimeout = seconds(setting::httpStallSeconds, options.stallTimeout);
    options.maxBodyBytes =
        std::uint64_t(settings.integer(setting::httpMaxBodyBytes, (long long)options.maxBodyBytes));
    return options;
}

bool hasServerHost(const Settings& settings) {
    return !settings.text(setting::serverHost, "").empty();
}

std::unique_ptr<HttpClient> makeHttpClient(const Settings& settings,
                                           const std::filesystem::path& bakedServerTree) {
    if (!hasServerHost(settings)) {
        engine::Log::info("no server host is set: the built-in origin answers from {}",
                          bakedServerTree.string());
        return std::make_unique<BuiltinOrigin>(bakedServerTree);
    }
    return std::make_unique<CurlHttpClient>(HttpOptions::fromSettings(settings));
}

std::string originUrl(const Settings& settings, std::string_view path) {
    // Slashes are trimmed on both sides so that exactly one joins them: "host/" and "/a/b" give
    // "host/a/b". With no host set the result is "/a/b", still with its leading slash.
    std::string host = settings.text(setting::serverHost, "");
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return fmt::format("{}/{}", host, path);
}

} // namespace platform
