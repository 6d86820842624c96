#pragma once

#include "platform/http.h"

#include <deque>
#include <filesystem>

namespace platform {

// The origin that answers when no server host is set: GET paths are served from a folder (the baked
// server tree) with the same status lines and headers a static web server would give, 200 with the
// file or 404. Answers arrive at the next poll, as they would from the network. Only the path of a
// URL counts: its scheme, host, query and fragment are ignored, and no path can reach outside the
// folder.
class BuiltinOrigin final : public HttpClient {
public:
    explicit BuiltinOrigin(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

private:
    void start(HttpHandle handle, Transfer& transfer) override;
    void advance() override;
    void stop(HttpHandle handle) override;

    HttpResponse answer(std::string_view url) const;

    std::filesystem::path root_;
    std::deque<HttpHandle> queue_;
};

// The decoded path of a URL without its leading '/': "https://h/a%20b/c.json?x=1" gives "a b/c.json".
// Nothing when a percent escape is malformed or decodes to a NUL byte.
std::optional<std::string> urlPath(std::string_view url);

} // namespace platform
