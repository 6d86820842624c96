/*
 * Downloads an item list and pictures into the data folder and loads stored pictures into
 * `loadedImage`. `downloadJSON` and `downloadPNG` share `fetch`, which resolves the target, waits
 * for the answer and fills a `Fetched`; each then stores the body in its own way. `onAwake` has to
 * set `website` before any fetch, because the addresses are built from it.
 */
#include "frame/downloads/slot_texture_manager.h"

#include "engine/core/log.h"
#include "frame/downloads/download_request.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "platform/files.h"
#include "platform/services_bundle.h"

namespace frame {

void SlotTextureManager::onAwake() {
    // `serverFolder` ends in a slash, so `fetch` can append a name directly.
    website = platform::originUrl(platform::services().settings, SceneAssetDownloader::serverFolder);
}

std::filesystem::path SlotTextureManager::storageLocation(std::string_view src) {
    auto path = platform::resolveInside(platform::services().dataFolder, src);
    return path ? path.value() : std::filesystem::path{};
}

void SlotTextureManager::updateResources() {
    std::error_code ignored;
    // Only absence triggers a fetch; a stored list is kept however old it is.
    if (!std::filesystem::exists(storageLocation(itemList), ignored)) run(downloadJSON(itemList));
}

// `out` is written after a wait, so it must outlive this routine. Both callers keep it in their
// own coroutine frame and await the fetch at once. `good` is set last and stays false on failure,
// when `body` is left empty.
engine::Routine SlotTextureManager::fetch(std::string src, Fetched* out) {
    out->target = storageLocation(src);
    DownloadRequest request(website + src);
    co_await request.finished();
    if (out->target.empty() || !request.good()) {
        engine::Log::warning("{} not downloaded: {}", src,
                             out->target.empty() ? "not a file name" : request.failure());
        co_return;
    }
    out->body = request.body();
    out->good = true;
}

engine::Routine SlotTextureManager::downloadJSON(std::string src) {
    Fetched fetched;
    co_await fetch(src, &fetched);
    if (fetched.good) saveDownload(fetched.target, fetched.body);
}

engine::Routine SlotTextureManager::downloadPNG(std::string src) {
    Fetched fetched;
    co_await fetch(src, &fetched);
    if (!fetched.good) co_return;
    const auto& target = fetched.target;
    const auto& body = fetched.body;
    std::string why;
    // Decoding before any write keeps an error text or a broken picture from replacing a stored
    // one.
    const auto picture = engine::render::loadImageFromMemory(body, &why);
    if (picture.empty()) {
        engine::Log::warning("{} not stored: {}", src, why);
        co_return;
    }
    // Encoded beside the target and renamed over it, so a reader never sees half a picture.
    if (auto made = platform::makeFolders(target.parent_path()); !made) {
        engine::Log::warning("{} not stored: {}", src, made.error());
        co_return;
    }
    auto temporary = target;
    // Appended to the whole name, so "a.png" becomes "a.png.part". Staying in the same folder lets
    // the rename work without crossing file systems.
    temporary += ".part";
    if (!engine::render::savePng(picture, temporary.string())) co_return;
    std::error_code failed;
    std::filesystem::rename(temporary, target, failed);
    if (failed) {
        engine::Log::warning("{} not stored: {}", src, failed.message());
        // The target still holds its former content here, so only the temporary file has to go.
        if (auto removed = platform::removeFile(temporary); !removed)
            engine::Log::warning("{} left behind: {}", temporary.string(), removed.error());
    }
}

engine::Routine SlotTextureManager::loadPNG(std::string src) {
    // Read on the next frame, as a file request would be answered.
    co_await engine::nextFrame();
    std::string why;
    // The former picture is replaced even when reading fails, so an empty `loadedImage` after the
    // wait means that this load failed.
    loadedImage = engine::render::loadImage(storageLocation(src).string(), &why);
    if (loadedImage.empty()) engine::Log::warning("{} not loaded: {}", src, why);
}

} // namespace frame
