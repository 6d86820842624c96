/*
 * Brings asset packages from the server into the package folder and opens them from there. Both
 * download routines first look for the file on disk, then send a request and pass the answer to
 * `savePackage`, which alone decides whether it is stored. The version with progress also polls
 * the transfer, watches for stalls and tells its caller the outcome. The file's presence is the
 * only record of a finished download, so nothing unusable may be written under its name.
 */
#include "frame/downloads/scene_asset_downloader.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/downloads/download_request.h"
#include "platform/files.h"
#include "platform/services_bundle.h"

#include <cmath>

namespace frame {

// An empty path stands for a refused name, and callers must test for it before touching the disk.
std::filesystem::path SceneAssetDownloader::assetPath(std::string_view assetName) const {
    if (assetName.empty()) return {};
    auto path = platform::resolveInside(platform::services().dataFolder / packageFolder, assetName);
    return path ? path.value() : std::filesystem::path{};
}

bool SceneAssetDownloader::assetExist(std::string_view assetName) const {
    const auto path = assetPath(assetName);
    std::error_code ignored;
    // Only a regular file counts, so a folder of the same name does not pass for a package. An
    // error while checking reads as absent.
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::string SceneAssetDownloader::assetUrl(std::string_view assetName) {
    return platform::originUrl(platform::services().settings,
                               std::string(serverFolder) + std::string(assetName));
}

void SceneAssetDownloader::StartDownloadingWithProgress(std::string assetName, AssetDownloadCaller caller) {
    run(downloadWithProgress(std::move(assetName), std::move(caller)));
}

bool SceneAssetDownloader::savePackage(std::string_view assetName, const DownloadRequest& request) const {
    if (!request.good()) {
        engine::Log::warning("package {} not downloaded: {}", assetName, request.failure());
        return false;
    }
    // An empty file would satisfy `assetExist` and block every later download of this package, so
    // it is refused before anything is written.
    if (request.body().empty()) {
        engine::Log::warning("package {} not downloaded: the answer is empty", assetName);
        return false;
    }
    const auto path = assetPath(assetName);
    if (path.empty()) {
        engine::Log::warning("package {} not downloaded: the name is not a file name", assetName);
        return false;
    }
    return saveDownload(path, request.body());
}

engine::Routine SceneAssetDownloader::downloadWithProgress(std::string assetName,
                                                           AssetDownloadCaller caller) {
    // A package already on disk ends the routine without calling `succeeded` or `failed` and
    // without a report. The progress view is destroyed before the caller's reference to it is
    // cleared, because that reference is how the view is found.
    if (assetExist(assetName)) {
        if (auto view = caller.progressView()) engine::destroy(view->node());
        caller.clearProgressView();
        co_await engine::nextFrame();
        co_return;
    }

    DownloadRequest request(assetUrl(assetName));
    std::uint64_t lastReceived = 0;
    int outOfTime = 0;
    bool networkNormal = true;
    // Progress can reach 1 while the request is still pending, so leaving this loop does not mean
    // the answer is complete; `finished` is awaited below for that.
    while (request.pending() && request.progress() < 1 && networkNormal) {
        co_await engine::wait(pollSeconds);
        const float progress = request.progress();
        // When the caller is gone only the display is skipped. The transfer goes on and the
        // package is still saved for the next visit.
        if (caller.caller) {
            if (auto view = caller.progressView()) view->updateViewForProgress(progress);
        }
        // A stall is no new bytes for a while; an answer of unknown size still counts as moving.
        const std::uint64_t received = request.received();
        // The count starts with no bytes received, so a server that never sends a first byte is
        // given up too. After 499 quiet polls one new byte sets the count back to 0; the 500th
        // quiet poll in a row ends the loop.
        if (received == lastReceived) {
            if (++outOfTime >= stallPolls) networkNormal = false;
        } else {
            outOfTime = 0;
        }
        lastReceived = received;
    }

    bool saved = false;
    if (networkNormal) {
        co_await request.finished();
        saved = savePackage(assetName, request);
    } else {
        engine::Log::warning("package {} not downloaded: no progress for {} s", assetName,
                             stallPolls * pollSeconds);
    }
    // The caller hears of it only now, with the package on disk (or certainly not there).
    if (caller.caller) (saved ? caller.succeeded : caller.failed)();
    // Reported even when the caller no longer exists, for success and failure alike.
    commerce::StasticsReporter::reportDownloadAsset(assetName, saved);
}

// The result of saving is not passed on; whoever awaits this must ask `assetExist` afterwards.
engine::Routine SceneAssetDownloader::downloadAsset(std::string assetName) {
    if (assetExist(assetName)) {
        co_await engine::nextFrame();
        co_return;
    }
    DownloadRequest request(assetUrl(assetName));
    co_await request.finished();
    savePackage(assetName, request);
}

// Gives null for a package that was not downloaded, so the caller must test the result before use.
std::shared_ptr<engine::Package> SceneAssetDownloader::openAsset(const std::string& assetName) const {
    if (!assetExist(assetName)) {
        engine::Log::warning("package {} is not on this device", assetName);
        return nullptr;
    }
    return engine::resources(world()).openPackage(assetName, assetPath(assetName));
}

} // namespace frame
