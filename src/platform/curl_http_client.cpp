/*
 * Runs HTTP GET transfers on one libcurl multi handle, driven by repeated calls and without
 * blocking. start() creates an Active record, sets up an easy handle that points back at it and
 * adds it to the multi handle. During advance() libcurl calls onHeader() and onBody(), which fill
 * the record and the transfer's progress; finished transfers are then taken out of the map and
 * passed to finish(), which reports a response or an error. An easy handle has to leave the multi
 * handle before its Active is destroyed, and each path that drops a running transfer keeps that
 * order.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// libcurl's global set-up must come before its other calls, and one run serves every client in the
// process.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header lines arrive from libcurl with their line ending still on.
std::string_view trimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// std::tolower is undefined for negative values, hence the casts to unsigned char.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)text[i]) != std::tolower((unsigned char)prefix[i])) return false;
    return true;
}

} // namespace

// The state of one transfer. libcurl keeps raw pointers to it for the callbacks and the error
// buffer, so it must not move; it lives behind a unique_ptr, whose target stays in place when the
// map grows.
struct CurlHttpClient::Active {
    CURL* easy = nullptr;
    // Borrowed, not owned: it has to stay valid for as long as the callbacks can run.
    Transfer* transfer = nullptr;
    std::uint64_t maxBody = 0;
    int status = 0;
    std::string reason;
    std::vector<HttpHeader> headers;
    std::string body;
    // Set when a callback aborts over the size limit, because libcurl itself reports that merely
    // as a failed write.
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Active() {
        if (easy) curl_easy_cleanup(easy);
    }

    // Called once for each header line, the status line included, of every response in a redirect
    // chain; a new status line starts the record afresh so that only the last response counts.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& a = *static_cast<Active*>(self);
        const std::size_t bytes = size * count;
        const std::string_view line = trimLine({data, bytes});
        if (startsWithIgnoringCase(line, "HTTP/")) {
            a.headers.clear();
            a.status = 0;
            a.reason.clear();
            // "HTTP/1.1 404 Not Found" gives status 404 and reason "Not Found"; without text after
            // the number the reason stays empty.
            const auto space = line.find(' ');
            if (space != std::string_view::npos) {
                const std::string_view rest = line.substr(space + 1);
                std::from_chars(rest.data(), rest.data() + rest.size(), a.status);
                const auto reasonAt = rest.find(' ');
                if (reasonAt != std::string_view::npos)
                    a.reason = std::string(trimLine(rest.substr(reasonAt + 1)));
            }
            // The length announced by an earlier response in the chain doesn't apply to this one.
            a.transfer->progress.total.reset();
            return bytes;
        }
        const auto colon = line.find(':');
        // The blank line that ends the headers lands here. Returning the full count tells libcurl
        // to go on; any other count would abort the transfer.
        if (colon == std::string_view::npos) return bytes;
        HttpHeader header{std::string(trimLine(line.substr(0, colon))),
                          std::string(trimLine(line.substr(colon + 1)))};
        // The prefix test together with the length of 14 amounts to an exact comparison that
        // ignores case.
        if (startsWithIgnoringCase(header.name, "content-length") && header.name.size() == 14) {
            std::uint64_t length = 0;
            const auto [end, error] =
                std::from_chars(header.value.data(), header.value.data() + header.value.size(), length);
            if (error == std::errc()) {
                // Only the final answer's size matters; a redirect's own body is never kept.
                if (a.status < 300 || a.status >= 400) a.transfer->progress.total = length;
                if (length > a.maxBody) {
                    a.tooLarge = true;
                    return 0; // aborts the transfer before its body arrives
                }
            }
        }
        a.headers.push_back(std::move(header));
        return bytes;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& a = *static_cast<Active*>(self);
        const std::size_t bytes = size * count;
        // Content-Length may be absent or wrong, so the bytes that really arrive are counted too.
        // The check comes before the append, so the body never grows past the limit; a body of
        // exactly maxBody bytes is accepted.
        if (a.body.size() + bytes > a.maxBody) {
            a.tooLarge = true;
            return 0;
        }
        a.body.append(data, bytes);
        a.transfer->progress.received = a.body.size();
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient(HttpOptions options) : options_(std::move(options)) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // libcurl wants the easy handles removed first, then freed, which clearing the map does
    // through ~Active(), and the multi handle cleaned up last.
    for (auto& [id, active] : active_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), active->easy);
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::start(HttpHandle handle, Transfer& transfer) {
    auto active = std::make_unique<Active>();
    active->transfer = &transfer;
    active->maxBody = options_.maxBodyBytes;
    active->easy = curl_easy_init();
    CURL* easy = active->easy;
    if (!easy) {
        failedToStart_.emplace_back(handle, "network error: cannot start a transfer");
        return;
    }
    // libcurl copies the strings it is given as options, so the URL need not outlive this call.
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are held to the same two schemes, so an answer can't lead the client to a
    // file: URL.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 asks for the certificate to match the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.certificateAuthorityFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorityFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options_.totalTimeout.count()));
    // Together with the next option this ends a transfer that averages under one byte per second
    // for that long. The next option counts in seconds, the two time-outs above in milliseconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(options_.stallTimeout.count()));
    // Stops a transfer whose announced size is over the limit, with an error code that finish()
    // also reports as too large.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxBodyBytes));
    // No compressed transfers: the received count, the Content-Length and the size limit then all
    // speak of the same bytes, and a small compressed answer cannot unpack into a huge one.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "MerovantaSlots/1");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Active::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Active::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    // The id itself is stored in the pointer value, and advance() reads it back to find the
    // transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(std::uintptr_t(handle.id)));
    // Adding only queues the transfer; nothing is sent before the next poll.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        failedToStart_.emplace_back(handle, "network error: cannot start a transfer");
        return;
    }
    // Moving the unique_ptr leaves the record at the address libcurl was given above.
    active_[handle.id] = std::move(active);
}

void CurlHttpClient::advance() {
    // The list is emptied before the loop, so start() or stop() can change it while fail() runs
    // without disturbing the iteration.
    for (auto& [handle, text] : std::exchange(failedToStart_, {}))
        fail(handle, HttpError::Network, text);

    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const HttpHandle handle{std::uint64_t(reinterpret_cast<std::uintptr_t>(privateData))};
        // The result is copied out now because the message doesn't survive removing its handle
        // from the multi handle.
        const int code = message->data.result;
        const auto it = active_.find(handle.id);
        if (it == active_.end()) continue;
        // The record leaves the map before finish() runs, so a stop() for the same handle in the
        // meantime finds nothing to free; it is destroyed at the end of this pass.
        std::unique_ptr<Active> active = std::move(it->second);
        active_.erase(it);
        curl_multi_remove_handle(multi, active->easy);
        finish(handle, *active, code);
    }
}

void CurlHttpClient::finish(HttpHandle handle, Active& active, int code) {
    // Tested first, since a callback's abort also arrives as a failing code and would otherwise be
    // reported as a network error.
    if (active.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        fail(handle, HttpError::TooLarge,
             fmt::format("too large: the answer is over the limit of {} bytes", options_.maxBodyBytes));
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        fail(handle, HttpError::Timeout, fmt::format("timed out: {}", active.errorBuffer));
        return;
    }
    if (code != CURLE_OK) {
        // The buffer stays empty when libcurl has no details to give; its general text for the
        // code is used then.
        const char* detail = active.errorBuffer[0] ? active.errorBuffer : curl_easy_strerror(CURLcode(code));
        fail(handle, HttpError::Network, fmt::format("network error: {}", detail));
        return;
    }
    // A 404 or 500 gets here as well: a completed exchange is an answer whatever its status.
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    response.statusLine = httpStatusLine(response.status, active.reason);
    response.headers.reserve(active.headers.size() + 1);
    // The status line comes first as a header named STATUS, just as BuiltinOrigin gives it.
    response.headers.push_back({"STATUS", response.statusLine});
    for (auto& header : active.headers)
        response.headers.push_back(std::move(header));
    response.body = std::move(active.body);
    complete(handle, std::move(response));
}

void CurlHttpClient::stop(HttpHandle handle) {
    const auto it = active_.find(handle.id);
    if (it != active_.end()) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        active_.erase(it);
    }
    // A transfer that couldn't start isn't in the map but may still be waiting to be reported;
    // dropping it here keeps advance() from failing it later.
    std::erase_if(failedToStart_, [&](const auto& item) { return item.first == handle; });
}

} // namespace platform
