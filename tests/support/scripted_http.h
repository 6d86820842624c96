#pragma once

#include "platform/http.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// An HTTP client whose answers the test gives by hand: it records every address asked for, and a
// request stays pending, with whatever progress the test sets, until the test answers or breaks it.
class ScriptedHttpClient final : public platform::HttpClient {
public:
    std::vector<std::string> urls;
    std::vector<platform::HttpHandle> handles;

    void setProgress(platform::HttpHandle handle, std::uint64_t received, std::uint64_t total) {
        if (auto* t = find(handle)) t->progress = {received, total};
    }
    void answer(platform::HttpHandle handle, int status, std::string body) {
        platform::HttpResponse response;
        response.status = status;
        response.statusLine = platform::httpStatusLine(status);
        response.headers = {{"STATUS", response.statusLine}};
        response.body = std::move(body);
        complete(handle, std::move(response));
    }
    void answerWith(platform::HttpHandle handle, platform::HttpResponse response) {
        complete(handle, std::move(response));
    }
    void breakOff(platform::HttpHandle handle) {
        fail(handle, platform::HttpError::Network, "network error: connection reset");
    }

private:
    void start(platform::HttpHandle handle, Transfer& transfer) override {
        urls.push_back(transfer.url);
        handles.push_back(handle);
    }
    void advance() override {}
    void stop(platform::HttpHandle) override {}
};

} // namespace testsupport
