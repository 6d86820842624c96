#pragma once

#include <string>
#include <string_view>

namespace commerce::ad_settings {

// Settings of the ad layer (see docs/platform.md). None of them is a secret: the mediation's unit
// ids and the maker's domain are sent to the ad library in clear on a phone as well.
inline constexpr std::string_view makerDomain = "ads.makerDomain";
inline constexpr std::string_view interstitialUnitId = "ads.interstitialUnitId";
inline constexpr std::string_view rewardedUnitId = "ads.rewardedUnitId";
inline constexpr std::string_view appOpenUnitId = "ads.appOpenUnitId";

// The setting's text, or the fallback when none is set or no platform is installed (tests).
std::string read(std::string_view name, std::string_view fallback);

} // namespace commerce::ad_settings
