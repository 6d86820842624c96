#pragma once

#include "engine/assets/package.h"
#include "engine/timing/routine.h"
#include "frame/downloads/download_progress.h"
#include "frame/mono_singletion.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace frame {

class DownloadRequest;

// Who asked for a package download with progress, as the downloader sees it: a scene object that
// may be gone by the time the download ends (then nothing is called), its progress view, and what
// to call on success and on failure.
struct AssetDownloadCaller {
    engine::Ref<engine::Component> caller;
    std::function<engine::Ref<DownloadProgress>()> progressView;
    std::function<void()> clearProgressView;
    std::function<void()> succeeded;
    std::function<void()> failed;

    // Wires a caller through its progress-view field and its two callbacks.
    template <class T>
    static AssetDownloadCaller of(engine::Ref<T> target, engine::Ref<DownloadProgress> T::*view,
                                  void (T::*onSuccess)(), void (T::*onFailure)()) {
        auto call = [target](void (T::*method)()) {
            return [target, method] {
                if (T* t = target.get()) (t->*method)();
            };
        };
        return {engine::Ref<engine::Component>(target),
                [target, view] { return target ? target.get()->*view : engine::Ref<DownloadProgress>(); },
                [target, view] {
                    if (T* t = target.get()) t->*view = {};
                },
                call(onSuccess), call(onFailure)};
    }
};

// Machine art that is not built in comes as an asset package: a zip downloaded the first time the
// player wants the machine, kept under "DownloadAsset/" in the data folder from then on, and opened
// by the machine scene. A service on the root node, placed in the first scene and never added.
//
// A download with progress polls every 0.05 s, shows the share received on the caller's progress
// view, and gives up after 500 polls in a row without progress (25 s). The package is written in
// one piece (temporary name, then rename) before anyone hears of success; a bad status ("STATUS"
// other than "HTTP/1.1 200 OK"), an empty body, a failed transfer, a stall or a failed write calls
// the failure callback instead and is reported as a failed download.
class SceneAssetDownloader : public engine::Component {
public:
    static constexpr const char* packageFolder = "DownloadAsset";
    static constexpr const char* serverFolder = "/slots/conf/";
    static constexpr float pollSeconds = 0.05f;
    static constexpr int stallPolls = 500;

    static engine::Ref<SceneAssetDownloader> Instance() { return findRootService<SceneAssetDownloader>(); }

    bool assetExist(std::string_view assetName) const;
    // The package file's full path; empty for a name that would reach outside the folder.
    std::filesystem::path assetPath(std::string_view assetName) const;
    // The package's address at the game's origin.
    static std::string assetUrl(std::string_view assetName);

    // For the carousel: `dp` is its progress view, `FinishDownloadAsset` and `FailedToDownload` its
    // callbacks.
    template <class Introduce>
    void StartDownloadingAssetFormIntroduceView(std::string assetName, engine::Ref<Introduce> sivc) {
        AssetDownloadCaller caller = AssetDownloadCaller::of(
            sivc, &Introduce::dp, &Introduce::FinishDownloadAsset, &Introduce::FailedToDownload);
        StartDownloadingWithProgress(std::move(assetName), std::move(caller));
    }
    // For a machine button: `downloadIndicator`, `FinishDownloadAsset` and `FailedToDownloadAsset`.
    template <class Enter>
    void StartDownloadingAssetFormEnterController(std::string assetName, engine::Ref<Enter> enterController) {
        AssetDownloadCaller caller =
            AssetDownloadCaller::of(enterController, &Enter::downloadIndicator, &Enter::FinishDownloadAsset,
                                    &Enter::FailedToDownloadAsset);
        StartDownloadingWithProgress(std::move(assetName), std::move(caller));
    }
    void StartDownloadingWithProgress(std::string assetName, AssetDownloadCaller caller);

    // Fetches a package with no progress, callbacks or report.
    engine::Routine downloadAsset(std::string assetName);

    // Opens the downloaded package for the scene that needs it (checked on opening); none when it is
    // missing or damaged.
    std::shared_ptr<engine::Package> openAsset(const std::string& assetName) const;

private:
    engine::Routine downloadWithProgress(std::string assetName, AssetDownloadCaller caller);
    // Writes a good answer's body as the package; false when the answer does not count or the
    // write failed.
    bool savePackage(std::string_view assetName, const DownloadRequest& request) const;
};

} // namespace frame
