#include "frame/downloads/web_manager.h"

#include "frame/downloads/download_request.h"

namespace frame {

std::optional<std::string> WebManager::GetData(std::string str) {
    queryString = std::move(str);
    run(IGetData());
    return resultString;
}

engine::Routine WebManager::IGetData() {
    DownloadRequest request(queryString);
    co_await request.finished();
    // A transfer that got no answer, or an error page (4xx, 5xx), is a failure: an error page's body
    // is not the text that was asked for.
    const auto* response = request.response();
    if (response && response->status >= 200 && response->status < 300)
        resultString = request.body();
    else
        resultString = failedResult;
}

} // namespace frame
