#pragma once

#include "platform/http.h"

#include <memory>
#include <unordered_map>

namespace platform {

// The network client, on libcurl's multi interface: each poll() moves every transfer on as far as it
// can without blocking. Certificates and host names are always checked. A transfer fails when it
// cannot connect in time, takes longer than the total time-out, stalls, or announces or delivers a
// body larger than the limit (it is then cut off at once rather than read to the end). Redirects are
// followed up to a limit; the answer carries the final response's status and headers.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options = {});
    ~CurlHttpClient() override;

    const HttpOptions& options() const { return options_; }

private:
    struct Active;

    void start(HttpHandle handle, Transfer& transfer) override;
    void advance() override;
    void stop(HttpHandle handle) override;
    void finish(HttpHandle handle, Active& active, int code);

    HttpOptions options_;
    void* multi_ = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<Active>> active_;
    // Transfers that failed before they could start; they are reported at the next poll.
    std::vector<std::pair<HttpHandle, std::string>> failedToStart_;
};

} // namespace platform
