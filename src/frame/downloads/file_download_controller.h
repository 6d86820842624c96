#pragma once

#include "engine/timing/routine.h"
#include "frame/mono_singletion.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace frame {

// The origin of the country lookup, a public IP-geolocation service that answers GET "/json" with
// a JSON object holding "countryCode". With none set the lookup goes to the game's own origin,
// whose server tree carries a small answer (`countryLookupPath`).
inline constexpr std::string_view countryHostSetting = "country.host";
inline constexpr std::string_view countryLookupPath = "/country/json";

// Fetches newer copies of the machines' configurations and of the two strategy files into the
// persistent data folder, where their readers look first ("<scene name>_online.json"), and looks up
// the player's country once. A service on the root node, added on first use; the loading scene
// starts it, and its routines go on while the lobby and the machines are shown.
//
// A download counts only when its "STATUS" header is exactly "HTTP/1.1 200 OK"; then its body
// replaces the saved file whole (temporary name, then rename). Anything else writes nothing and is
// logged as a warning; the reader keeps its built-in copy or the previous download.
//
// The 22 files of `fileNameArray` are fetched only while missing, one after another; the realisation
// strategy is fetched on every launch. Nothing is retried within a launch.
//
// With no server host there is no newer copy to fetch: the built-in files are the newest there are,
// so neither the configurations nor the strategy are asked for, and only the country is looked up.
// Nothing is saved that a later version's built-in files would then be read behind.
class FileDownloadController : public MonoSingletion<FileDownloadController> {
public:
    static constexpr std::size_t fileCount = 22;

    // The name each file has on the server, in the order of `fileNameArray`: the 21 machines by
    // scene type, then the RTP strategy.
    static const std::array<std::string_view, fileCount> serverNames;
    // The saved names without ".json": each machine's scene name (the scene table's "sceneName")
    // followed by "_online", then "rtp_strategy_online".
    static const std::array<std::string_view, fileCount> savedNames;

    // Addresses and saved names, set when the component is created.
    std::array<std::string, fileCount> downloadArray;
    std::array<std::string, fileCount> fileNameArray;
    std::string realisation_strategyDownload;
    std::string realisation_strategyFileName = "realisation_strategy_online";
    std::string countryCodeDownload;
    // Whether a configuration server is set to fetch newer copies from.
    bool configurationServer = false;

    // The address of a configuration on the server: "/slots/v3.3.0/conf/<name>.json" at the origin.
    static std::string configurationUrl(std::string_view serverName);
    // Where a saved file lives: the data folder, the name and ".json".
    static std::filesystem::path savedLocation(std::string_view fileName);

    // True when no country code is stored, or when a configuration server is set and any of the 22
    // files is missing.
    bool NeedDownloadFile() const;
    // Starts the country lookup and the downloads of the missing files.
    void downloadFile();
    void DownloadRealisation_strategy();
    // Starts the lookup when "countryCode" is absent.
    void downloadCountryCode();

    // Step routines: one file, the missing ones of the array, the country.
    engine::Routine downloadFrom(std::string file, std::string download);
    engine::Routine downloadFromArray();
    engine::Routine loadCountryCode();

    // A country answer is a JSON object whose "countryCode" is two ASCII letters; anything else
    // gives the empty text.
    static std::string countryCodeFrom(std::string_view body);

protected:
    void onAwake() override;
};

} // namespace frame
