/*
 * Fetches pictures over the network, keeps them as files and puts them on images in the scene.
 * Both the fixed test picture and `loadImage` go through `download`, which runs as a routine and
 * stores a picture before showing it. `loadImage` looks in the download folder first and goes to
 * the server only when the file is not there.
 */
#include "devtools/debug/image_download.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "frame/downloads/download_request.h"
#include "platform/services_bundle.h"
#include "platform/settings.h"

namespace devtools {

namespace {

constexpr const char* testImageFile = "KFT.jpg";

// Shows a picture over the whole rectangle of an image, turning about its lower-left corner.
void show(engine::Image& target, const engine::render::Image& picture, std::string name) {
    auto sprite = engine::render::Sprite::ofImage(picture, std::move(name));
    sprite->pivot = {0, 0};
    target.setSprite(std::move(sprite));
}

} // namespace

std::filesystem::path WebRequsetTest::downloadFolder() {
    return platform::services().dataFolder / "Resources" / "Download" / "KFT";
}

// A setting that is present but empty counts as unset and falls back to the game's origin.
std::string WebRequsetTest::testImageUrl() {
    const auto& settings = platform::services().settings;
    auto url = settings.text(testImageSetting);
    return url && !url->empty() ? *url : platform::originUrl(settings, "/slot/img/KFT.jpg");
}

std::string WebRequsetTest::imageServerUrl(std::string_view imgName) {
    const auto& settings = platform::services().settings;
    const auto path = "/slot/img/" + std::string(imgName) + ".png";
    auto host = settings.text(imageServerSetting);
    if (!host || host->empty()) return platform::originUrl(settings, path);
    // The path begins with a slash, so those at the host's end are dropped; otherwise the address
    // would hold two or more in a row.
    while (!host->empty() && host->back() == '/')
        host->pop_back();
    return *host + path;
}

// The name becomes both a file name and the end of an address, so a slash is refused and it stays
// a single path part. "a.b" passes, while ".a", "a." and "a..b" do not.
bool WebRequsetTest::plainName(std::string_view imgName) {
    if (imgName.empty() || imgName.front() == '.' || imgName.back() == '.') return false;
    for (char c : imgName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    return imgName.find("..") == std::string_view::npos;
}

void WebRequsetTest::onStart() {
    run(download(testImageUrl(), engine::render::ImageFormat::Jpeg, testImageFile, img));
}

// Takes its arguments by value because the routine outlives the call that started it: `loadImage`
// has returned, and its `fileName` is gone, while the request is still running.
engine::Routine WebRequsetTest::download(std::string url, engine::render::ImageFormat format,
                                         std::string fileName, engine::Ref<engine::Image> target) {
    frame::DownloadRequest request(url);
    co_await request.finished();
    if (!request.good()) {
        engine::Log::warning("{} not downloaded: {}", url, request.failure());
        co_return;
    }
    const auto& body = request.body();
    std::string why;
    const auto picture = engine::render::loadImageFromMemory(body, &why);
    if (picture.empty()) {
        engine::Log::warning("{} is no picture: {}", url, why);
        co_return;
    }
    // Encoded anew from the decoded picture, so the file has the format asked for whatever the
    // server sent.
    const auto bytes = engine::render::encodeImage(picture, format, 75, &why);
    if (bytes.empty()) {
        engine::Log::warning("{} not stored: {}", fileName, why);
        co_return;
    }
    // The picture is shown only after it was stored; a failed save ends the routine here.
    if (!frame::saveDownload(downloadFolder() / fileName, bytes)) co_return;
    // The image may have gone while the download ran; the file is kept all the same.
    if (target) show(*target, picture, fileName);
}

void WebRequsetTest::loadImage(engine::Ref<engine::Image> target, std::string imgName) {
    if (!plainName(imgName)) {
        engine::Log::warning("no picture may be called \"{}\"", imgName);
        return;
    }
    const auto fileName = imgName + ".png";
    const auto stored = downloadFolder() / fileName;
    std::error_code ignored;
    // The overload with an error code does not throw: a failed check reads as "not there" and
    // leads to a download.
    if (!std::filesystem::exists(stored, ignored)) {
        run(download(imageServerUrl(imgName), engine::render::ImageFormat::Png, fileName, target));
        return;
    }
    std::string why;
    const auto picture = engine::render::loadImage(stored.string(), &why);
    if (picture.empty()) {
        engine::Log::warning("{} not loaded: {}", stored.string(), why);
        return;
    }
    if (target) show(*target, picture, fileName);
}

} // namespace devtools
