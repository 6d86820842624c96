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
    // Any answer is text to hand back; only a transfer that got none is a failure.
    if (request.response())
        resultString = request.body();
    else
        resultString = failedResult;
}

} // namespace frame
