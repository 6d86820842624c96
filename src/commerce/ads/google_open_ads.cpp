/*
 * Wraps one library object for app-open ads, made in the constructor and used by the other
 * methods. Each method copies the handle into its work, so that work does not depend on this
 * wrapper staying alive.
 */
#include "commerce/ads/google_open_ads.h"

#include "commerce/ads/ad_queries.h"
#include "commerce/ads/ad_settings.h"
#include "engine/core/log.h"
#include "platform/services/outside_services.h"

namespace commerce::ConfigUtility {

using platform::android::asBool;
using platform::android::ObjectRef;

namespace {
constexpr std::string_view defaultAppOpenUnit = "5c0e8b2f7a91d463";
}

// A failure to make the object is logged and leaves the handle empty, which the methods below
// treat as having no ad.
GoogleOpenAds::GoogleOpenAds() {
    try {
        auto& bridge = *platform::outsideServices().android;
        listener = bridge.proxy<InterstitialAdListener>();
        googleOpenAds_ = bridge.construct("com.utility.ad.google.OpenAdsClient",
                                          {bridge.hostActivity(),
                                           ad_settings::read(ad_settings::appOpenUnitId, defaultAppOpenUnit),
                                           ObjectRef(listener)});
    } catch (const std::exception& e) {
        engine::Log::warning("no app-open ads: {}", e.what());
    }
}

void GoogleOpenAds::fetchAd() {
    if (auto ad = googleOpenAds_) postToUiThread([ad] { ad->call("fetchAd"); });
}

// With an empty handle the question answers false, and the library is not called.
engine::Routine GoogleOpenAds::showAdIfAvailable(BoolCallback callback) {
    auto ad = googleOpenAds_;
    return askEachFrame(
        [ad] {
            // Fetched at each attempt rather than kept from construction, so the ad is shown on
            // the activity that is current then.
            auto activity = platform::outsideServices().android->hostActivity();
            return ad && asBool(ad->call("showAdIfAvailable", {activity}));
        },
        std::move(callback));
}

engine::Routine GoogleOpenAds::isAdAvailable(BoolCallback callback) {
    auto ad = googleOpenAds_;
    return askEachFrame([ad] { return ad && asBool(ad->call("isAdAvailable")); }, std::move(callback));
}

} // namespace commerce::ConfigUtility
