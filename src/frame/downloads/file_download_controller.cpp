/*
 * Pairs each configuration's server address with a saved name when the component awakes, then
 * fetches what is missing through coroutines. `onAwake` must run first, since the other methods
 * read the addresses, names and `configurationServer` it fills in. `downloadFile` starts two
 * independent routines, the country lookup and the walk over the array, and the walk hands each
 * missing file to `downloadFrom`. What is already on disk or in the preferences decides what is
 * asked for, so a failed fetch leaves its item open for a later call.
 */
#include "frame/downloads/file_download_controller.h"

#include "engine/assets/json_reader.h"
#include "engine/core/log.h"
#include "frame/downloads/download_request.h"
#include "frame/gui_persistence_data.h"
#include "platform/services_bundle.h"

#include <fmt/format.h>

namespace frame {
namespace {

// Both the test for a stored country and the write of a new one use this key, so a changed name
// makes the lookup run again.
constexpr const char* countryCodeKey = "countryCode";
constexpr const char* configurationFolder = "/slots/v3.3.0/conf/";
constexpr const char* realisationStrategyServerName = "realisation_strategy";

} // namespace

// Paired by index with `savedNames`: entry 2 is fetched as "Pirate" and stored as "pirate_online".
// The spellings differ in case and spaces, so neither name can be derived from the other. A new
// machine needs an entry at the same index in both lists and a larger `fileCount`; a list left
// short would end in empty names without a compile error.
const std::array<std::string_view, FileDownloadController::fileCount> FileDownloadController::serverNames{
    "OceanWorld",       "MagicParadise", "Pirate",
    "GemsWorld",        "DragonLegend",  "LuxuriousLife",
    "PartyofFruits",    "leprechaun",    "LuckyandWinnie",
    "WildCannonFire",   "TopCash",       "SlidingDiamond",
    "MerryChirsmas",    "HotSeven",      "TripleDoubleHeart",
    "SuperComboRespin", "AmericaFlag",   "TripleDoublePaySliding",
    "BurningRewind",    "LuckyWild",     "Sliding777Respin",
    "rtp_strategy"};

const std::array<std::string_view, FileDownloadController::fileCount> FileDownloadController::savedNames{
    "ocean world_online",      "magic paradise_online", "pirate_online",
    "gems world_online",       "dragon legend_online",  "luxurious life_online",
    "PartyofFruits_online",    "leprechaun_online",     "luckyandwinnie_online",
    "wildCannonFire_online",   "TopCash_online",        "SlidingDiamond_online",
    "MerryChirsmas_online",    "HotSeven_online",       "TripleDoubleHeart_online",
    "SuperComboRespin_online", "AmericaFlag_online",    "TripleDoublePaySliding_online",
    "BurningRewind_online",    "LuckyWild_online",      "Sliding777Respin_online",
    "rtp_strategy_online"};

std::string FileDownloadController::configurationUrl(std::string_view serverName) {
    return platform::originUrl(platform::services().settings,
                               fmt::format("{}{}.json", configurationFolder, serverName));
}

std::filesystem::path FileDownloadController::savedLocation(std::string_view fileName) {
    return platform::services().dataFolder / fmt::format("{}.json", fileName);
}

void FileDownloadController::onAwake() {
    for (std::size_t i = 0; i < fileCount; ++i) {
        downloadArray[i] = configurationUrl(serverNames[i]);
        fileNameArray[i] = std::string(savedNames[i]);
    }
    realisation_strategyDownload = configurationUrl(realisationStrategyServerName);
    const auto& settings = platform::services().settings;
    // Read once here, so a server host set later does not change what this component fetches.
    configurationServer = platform::hasServerHost(settings);
    // With no server host the built-in origin answers by path alone, so only the tree's own
    // country path can answer; a country host applies only beside a server host.
    if (auto host = settings.text(countryHostSetting); configurationServer && host && !host->empty()) {
        // `originUrl` takes its host from a settings object, so a temporary one presents the
        // country host as the server host and the real settings stay untouched.
        platform::Settings lookup;
        lookup.set(platform::setting::serverHost, *host);
        countryCodeDownload = platform::originUrl(lookup, "/json");
    } else {
        countryCodeDownload = platform::originUrl(settings, countryLookupPath);
    }
}

// The country is tested first because it is wanted even with no configuration server. A path whose
// check fails with an error counts as missing, since `exists` then gives false.
bool FileDownloadController::NeedDownloadFile() const {
    if (!GUIPersistenceData::HasKey(countryCodeKey)) return true;
    if (!configurationServer) return false;
    for (const auto& name : fileNameArray) {
        std::error_code ignored;
        if (!std::filesystem::exists(savedLocation(name), ignored)) return true;
    }
    return false;
}

void FileDownloadController::downloadFile() {
    downloadCountryCode();
    if (configurationServer) run(downloadFromArray());
}

// Unlike the array's files, this one is fetched without looking for a saved copy, so each call can
// replace the previous download.
void FileDownloadController::DownloadRealisation_strategy() {
    if (configurationServer) run(downloadFrom(realisation_strategyFileName, realisation_strategyDownload));
}

void FileDownloadController::downloadCountryCode() {
    if (!GUIPersistenceData::HasKey(countryCodeKey)) run(loadCountryCode());
}

// The texts are taken by value because the coroutine outlives the call that started it; references
// could dangle across the wait.
engine::Routine FileDownloadController::downloadFrom(std::string file, std::string download) {
    const auto target = savedLocation(file);
    DownloadRequest request(std::move(download));
    co_await request.finished();
    if (!request.good()) {
        // The address comes from the request because `download` has been moved into it.
        engine::Log::warning("{} not downloaded from {}: {}", file, request.url(), request.failure());
        co_return;
    }
    saveDownload(target, request.body());
}

engine::Routine FileDownloadController::downloadFromArray() {
    for (std::size_t i = 0; i < fileCount; ++i) {
        std::error_code ignored;
        // Checked when the file's turn comes, so one that has appeared during the earlier
        // downloads is skipped.
        if (std::filesystem::exists(savedLocation(fileNameArray[i]), ignored)) continue;
        // Waiting here keeps one transfer running at a time. A failed file only logs a warning
        // inside `downloadFrom`, and the loop goes on to the next.
        co_await downloadFrom(fileNameArray[i], downloadArray[i]);
    }
}

engine::Routine FileDownloadController::loadCountryCode() {
    DownloadRequest request(countryCodeDownload);
    co_await request.finished();
    if (!request.good()) {
        engine::Log::warning("country not looked up: {}", request.failure());
        co_return;
    }
    const auto code = countryCodeFrom(request.body());
    if (code.empty()) {
        engine::Log::warning("country not looked up: the answer holds no country code");
        co_return;
    }
    // Reached only with a valid code. After a failure the key stays absent, so `NeedDownloadFile`
    // keeps answering true.
    GUIPersistenceData::SetString(countryCodeKey, code);
}

} // namespace frame
