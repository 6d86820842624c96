#pragma once

#include <string>

namespace commerce::ConfigUtility {

// What an ad event carries besides its sender; most events carry nothing.
struct EventArgs {
    virtual ~EventArgs() = default;
};

// The ad's source network and id, reported when an interstitial or rewarded video shows.
struct AdLoadedEventArgs : EventArgs {
    std::string Source;
    std::string Id;
};

// The library's message when a native ad fails.
struct AdErrorEventArgs : EventArgs {
    std::string ErrorMsg;
};

enum class BannerPosition { Top = 1, Bottom = 2 };

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6,
};

// The version of the ad layer as the library's makers number it.
struct Version {
    static constexpr const char* Build = "2.0";
    static constexpr const char* IosVersion = "3.4.8";
};

} // namespace commerce::ConfigUtility
