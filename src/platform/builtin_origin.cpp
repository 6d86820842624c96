/*
 * Serves requests from files below a root folder without touching the network. start() merely
 * queues a handle; the next advance() takes the whole queue, looks up each transfer and completes
 * it with what answer() builds from its URL. answer() decodes the path, resolves it inside the
 * root and reads the file, and each way this can fail becomes an ordinary response with status 404
 * or 500.
 */
#include "platform/builtin_origin.h"

#include "platform/files.h"

#include <fmt/format.h>

#include <utility>

namespace platform {
namespace {

// The match is case-sensitive, so ".PNG" gets the general binary type.
std::string_view contentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".zip") return "application/zip";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    if (extension == ".xml") return "application/xml";
    if (extension == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Content-Length is taken from the body before the body is moved into the response, so these steps
// can't be swapped.
HttpResponse makeResponse(int status, std::string body, std::string_view type) {
    HttpResponse response;
    response.status = status;
    response.statusLine = httpStatusLine(status);
    response.headers = {{"STATUS", response.statusLine},
                        {"Content-Type", std::string(type)},
                        {"Content-Length", std::to_string(body.size())}};
    response.body = std::move(body);
    return response;
}

} // namespace

std::optional<std::string> urlPath(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        url.remove_prefix(std::min(url.find('/'), url.size()));
    }
    // The cut comes before decoding, so an escaped "%3F" stays in the file name as '?' and does
    // not start a query.
    url = url.substr(0, url.find_first_of("?#"));
    while (!url.empty() && url.front() == '/')
        url.remove_prefix(1);
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        if (i + 2 >= url.size()) return std::nullopt;
        const int high = hexDigit(url[i + 1]), low = hexDigit(url[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        // "%2F" and "%2E" become '/' and '.' here, so a path must be checked after decoding, as
        // answer() does with resolveInside().
        path += char(high * 16 + low);
        i += 2;
    }
    return path;
}

HttpResponse BuiltinOrigin::answer(std::string_view url) const {
    const auto notFound = [] { return makeResponse(404, "Not Found", "text/plain; charset=utf-8"); };
    const auto path = urlPath(url);
    if (!path || path->empty()) return notFound();
    const auto file = resolveInside(root_, *path);
    if (!file) return notFound();
    std::error_code error;
    // With the error code passed in, a missing file gives false and throws nothing; folders are
    // turned down here too.
    if (!std::filesystem::is_regular_file(*file, error)) return notFound();
    auto contents = readFile(*file);
    if (!contents) return makeResponse(500, "Internal Server Error", "text/plain; charset=utf-8");
    return makeResponse(200, std::move(contents).value(), contentType(*file));
}

void BuiltinOrigin::start(HttpHandle handle, Transfer&) {
    queue_.push_back(handle);
}

void BuiltinOrigin::advance() {
    // Only what was asked before this poll is answered, so a request made from an answer's handler
    // waits for the next frame like any other.
    for (auto waiting = std::exchange(queue_, {}); !waiting.empty(); waiting.pop_front()) {
        const HttpHandle handle = waiting.front();
        // stop() can't reach handles already moved into waiting, so one that find() no longer
        // knows is skipped.
        if (Transfer* transfer = find(handle)) complete(handle, answer(transfer->url));
    }
}

void BuiltinOrigin::stop(HttpHandle handle) {
    std::erase(queue_, handle);
}

} // namespace platform
